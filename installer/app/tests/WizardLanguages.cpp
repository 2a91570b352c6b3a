/*
 * Holds the three language files of the wizard tests' product together with the titles and
 * start-page labels a test waits for. Each WizardLanguage keeps its 13 titles in PageTitles field
 * order, from the language page to the exit confirmation. Each title repeats that page's
 * Dialog_Title in its own file. The file text is built on demand by a capture-free lambda, stored
 * as a plain function pointer. Callers reach the constants only through the three accessors at the
 * end.
 */
#include "installer/app/tests/WizardLanguages.h"

#include "installer/app/tests/SetupFixture.h"

namespace setup::testing {
namespace {

// The complete English file. startFolderLabel and startGroupLabel are the String1 and String2
// values of START_DIALOG, which the start page's summary is compared against. The Chinese run
// starts in this language and the English run switches to it, so every title here is awaited at
// some point.
const WizardLanguage english{
    "English",
    {"Setup Language", "Welcome to Wizard Tool", "Licence Agreement", "Read Me", "User Information",
     "Destination Folder", "Choose a Folder", "Program Folder", "Program Icons", "Ready to Install", "Installing",
     "Wizard Tool is installed", "Exit Setup"},
    "Destination folder:",
    "Program folder:",
    [] {
        // Sections are bracketed headers followed by Key=value lines, and "&" marks the access key
        // of a button. UNINSTALL_DIALOG holds two bare lines rather than pairs. The
        // whole-installation test expects exactly those two lines, "Remove Wizard Tool" and "Are
        // you sure?", in setup.log right after Application_Name.
        return crlf({
            "[FONT]", "CHARSET=0",
            "[STRINGS]", "1=Wizard Tool Setup", "10=Restart", "11=Restart now?",
            "[FILE_IN_USE_DIALOG]", "Dialog_Title=File in use", "Static1=This file is in use:",
            "Static2=Close the program that uses it.", "Retry=&Retry", "Cancel=&Skip", "Abort=&Abort",
            "[LANGUAGE_DIALOG]", "Dialog_Title=Setup Language", "Static1=Choose the language of Setup.",
            "Next=&Next >", "Cancel=Cancel",
            "[WELCOME_DIALOG]", "Dialog_Title=Welcome to Wizard Tool",
            "Static1=Setup installs Wizard Tool on your computer.",
            "Static2=Close every other program before you go on.",
            "Static3=Click Cancel to leave Setup without installing anything.", "Static4=Click Next to go on.",
            "Back=< &Back", "Next=&Next >", "Cancel=Cancel",
            "[LICENSE_DIALOG]", "Dialog_Title=Licence Agreement", "Static1=Please read the licence below.",
            "Static2=Do you accept all the terms of the licence? Setup ends if you choose No.", "Back=< &Back",
            "Yes=&Yes", "No=&No",
            "[README_DIALOG]", "Dialog_Title=Read Me", "Static1=Please read what follows before installing.",
            "Back=< &Back", "Next=&Next >", "Cancel=Cancel",
            "[USER_INFO_DIALOG]", "Dialog_Title=User Information", "Static1=Please enter your details.",
            "Static2=Name:", "Static3=Company:", "Static4=Serial:", "Back=< &Back", "Next=&Next >",
            "Cancel=Cancel",
            "[TARGET_DIRECTORY_DIALOG]", "Dialog_Title=Destination Folder",
            "Static1=Setup installs Wizard Tool in the folder below.",
            "Static2=Click Next to install in this folder.",
            "Static3=Click Browse to choose another folder.", "Static4=Destination folder",
            "Static5=Space required:", "Static7=Space available:", "Browse=B&rowse...", "Back=< &Back",
            "Next=&Next >", "Cancel=Cancel",
            "[CHOOSE_DIRECTORY_DIALOG]", "Dialog_Title=Choose a Folder", "Static1=Where shall Wizard Tool go?",
            "[PROGRAM_GROUP_DIALOG]", "Dialog_Title=Program Folder",
            "Static1=Setup adds the program's icons to the program folder below.", "Static2=Program folder:",
            "Static3=Existing folders:", "Back=< &Back", "Next=&Next >", "Cancel=Cancel",
            "[PROGRAM_ICON_OPTIONS_DIALOG]", "Dialog_Title=Program Icons",
            "Static1=Setup can make icons that start Wizard Tool quickly.",
            "Static2=Do you want an icon on the desktop?", "Static3=Do you want an icon in the Quick Launch bar?",
            "Yes=Yes", "No=No", "Back=< &Back", "Next=&Next >", "Cancel=Cancel",
            "[START_DIALOG]", "Dialog_Title=Ready to Install", "Static1=Setup has all it needs to install.",
            "Static2=Current settings:", "String1=Destination folder:", "String2=Program folder:",
            "Back=< &Back", "Next=&Next >", "Cancel=Cancel",
            "[PROCESS_DIALOG]", "Dialog_Title=Installing", "Cancel=Cancel",
            "[FINISH_DIALOG]", "Dialog_Title=Wizard Tool is installed",
            "Static1=Setup has installed Wizard Tool on your computer.", "Static2=Click Finish to end Setup.",
            "Check1=View the readme", "Check2=Start Wizard Tool", "Back=< &Back", "Finish=&Finish",
            "[EXIT_SETUP_DIALOG]", "Dialog_Title=Exit Setup", "Static1=Setup is not complete.",
            "Static2=If you leave now, Wizard Tool will not be installed.", "Static3=Leave Setup?",
            "Resume=&Resume", "Exit=E&xit Setup",
            "[UNINSTALL_DIALOG]", "Remove Wizard Tool", "Are you sure?",
        });
    }};

// Only what shows before the language page switches: the page itself and
// the exit confirmation.
const WizardLanguage german{
    "Deutsch",
    {"Sprache", "", "", "", "", "", "", "", "", "", "", "", "Setup beenden"},
    "",
    "",
    [] {
        // A file with only the sections shown before the switch. It has a Welcome title, yet
        // titles.welcome stays empty because the English run leaves German on the language page.
        // That run reads only name and titles.language from its start language, so the empty
        // titles and labels are never looked up.
        return crlf({
            "[FONT]", "CHARSET=0",
            "[LANGUAGE_DIALOG]", "Dialog_Title=Sprache", "Static1=W\xC3\xA4hlen Sie die Sprache von Setup.",
            "Next=&Weiter >", "Cancel=Abbrechen",
            "[WELCOME_DIALOG]", "Dialog_Title=Willkommen",
            "[EXIT_SETUP_DIALOG]", "Dialog_Title=Setup beenden", "Static1=Setup ist nicht fertig.",
            "Static2=Wizard Tool wird nicht installiert.", "Static3=Setup beenden?", "Resume=&Fortsetzen",
            "Exit=&Beenden",
            "[UNINSTALL_DIALOG]", "Wizard Tool entfernen", "Sind Sie sicher?",
        });
    }};

// The titles and labels are UTF-8 here so they can be compared with the wide text read from the
// pages. Only the file is converted to the run's ANSI code page. Under code page 936 that
// conversion yields the GBK bytes that CHARSET=134 declares.
const WizardLanguage chinese{
    "Chinese",
    {"选择语言", "欢迎使用 Wizard Tool", "许可协议", "自述文件", "用户信息", "选择安装目录", "选择目录",
     "选择程序组", "程序图标", "开始复制文件", "正在安装", "安装完成", "退出安装"},
    "目标目录：",
    "程序组：",
    [] {
        // Same sections and keys as the English file, with CHARSET=134 in place of 0. The two
        // UNINSTALL_DIALOG lines are what the Chinese run expects in setup.log. The test converts
        // the identical text with inCodePage before comparing, so changing them here means
        // changing the test too.
        return crlf({
            "[FONT]", "CHARSET=134",
            "[STRINGS]", "1=Wizard Tool 安装", "10=重新启动", "11=现在重新启动计算机吗？",
            "[FILE_IN_USE_DIALOG]", "Dialog_Title=文件正在使用", "Static1=下面的文件正在使用：",
            "Static2=请关闭使用它的程序，然后重试。", "Retry=重试(&R)", "Cancel=跳过(&S)", "Abort=中止(&A)",
            "[LANGUAGE_DIALOG]", "Dialog_Title=选择语言", "Static1=请选择安装程序使用的语言。",
            "Next=下一步(&N) >", "Cancel=取消",
            "[WELCOME_DIALOG]", "Dialog_Title=欢迎使用 Wizard Tool", "Static1=安装程序将在您的计算机上安装 Wizard Tool。",
            "Static2=建议在继续之前关闭其他所有程序。", "Static3=单击“取消”退出安装程序，什么也不安装。",
            "Static4=单击“下一步”继续。", "Back=< 上一步(&B)", "Next=下一步(&N) >", "Cancel=取消",
            "[LICENSE_DIALOG]", "Dialog_Title=许可协议", "Static1=请阅读下面的许可协议。",
            "Static2=您接受协议中的全部条款吗？如果选择“否”，安装程序将结束。", "Back=< 上一步(&B)", "Yes=是(&Y)",
            "No=否(&N)",
            "[README_DIALOG]", "Dialog_Title=自述文件", "Static1=安装之前请阅读下面的说明。", "Back=< 上一步(&B)",
            "Next=下一步(&N) >", "Cancel=取消",
            "[USER_INFO_DIALOG]", "Dialog_Title=用户信息", "Static1=请输入您的姓名、公司和序列号。", "Static2=姓名：",
            "Static3=公司：", "Static4=序列号：", "Back=< 上一步(&B)", "Next=下一步(&N) >", "Cancel=取消",
            "[TARGET_DIRECTORY_DIALOG]", "Dialog_Title=选择安装目录",
            "Static1=安装程序将把 Wizard Tool 安装到下面的目录中。", "Static2=要安装到此目录，请单击“下一步”。",
            "Static3=要安装到其他目录，请单击“浏览”。", "Static4=目标目录", "Static5=所需空间：",
            "Static7=可用空间：", "Browse=浏览(&R)...", "Back=< 上一步(&B)", "Next=下一步(&N) >", "Cancel=取消",
            "[CHOOSE_DIRECTORY_DIALOG]", "Dialog_Title=选择目录", "Static1=请选择安装目录：",
            "[PROGRAM_GROUP_DIALOG]", "Dialog_Title=选择程序组", "Static1=安装程序将把程序图标添加到下面的程序组中。",
            "Static2=程序组：", "Static3=已有的程序组：", "Back=< 上一步(&B)", "Next=下一步(&N) >", "Cancel=取消",
            "[PROGRAM_ICON_OPTIONS_DIALOG]", "Dialog_Title=程序图标", "Static1=您可以创建快速启动程序的图标。",
            "Static2=要在桌面上创建图标吗？", "Static3=要在快速启动栏上创建图标吗？", "Yes=是", "No=否",
            "Back=< 上一步(&B)", "Next=下一步(&N) >", "Cancel=取消",
            "[START_DIALOG]", "Dialog_Title=开始复制文件", "Static1=安装程序已准备好复制文件。",
            "Static2=当前设置：", "String1=目标目录：", "String2=程序组：", "Back=< 上一步(&B)",
            "Next=下一步(&N) >", "Cancel=取消",
            "[PROCESS_DIALOG]", "Dialog_Title=正在安装", "Cancel=取消",
            "[FINISH_DIALOG]", "Dialog_Title=安装完成", "Static1=Wizard Tool 已安装到您的计算机上。",
            "Static2=单击“完成”退出安装程序。", "Check1=查看自述文件", "Check2=运行 Wizard Tool",
            "Back=< 上一步(&B)", "Finish=完成(&F)",
            "[EXIT_SETUP_DIALOG]", "Dialog_Title=退出安装", "Static1=安装尚未完成。",
            "Static2=如果现在退出，Wizard Tool 将不会被安装。", "Static3=要退出安装程序吗？", "Resume=继续(&R)",
            "Exit=退出安装(&X)",
            "[UNINSTALL_DIALOG]", "删除 Wizard Tool", "确实要删除吗？",
        });
    }};

}  // namespace

// These return references to namespace-scope constants. The pointers kept by languageRuns
// therefore stay valid for the whole test program, and every call sees the same object.
const WizardLanguage& englishWizardLanguage() { return english; }
const WizardLanguage& germanWizardLanguage() { return german; }
// The Chinese language is the chosen one in the "zh" run, which is skipped unless the active code
// page is 936.
const WizardLanguage& chineseWizardLanguage() { return chinese; }

}  // namespace setup::testing
