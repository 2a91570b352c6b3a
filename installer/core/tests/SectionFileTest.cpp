/*
 * Checks how SectionFile reads a script text held in memory: which lines belong to a section, how
 * keys, values and yes-no flags are taken from them, how markers are replaced and how positions
 * map back to editor line numbers. Only lines ended by CR LF exist for the reader, and a section
 * is found by searching the whole text for its bracketed header. Opening from disk goes through a
 * reader callback, so the tests supply text without touching files.
 */
#include "installer/core/SectionFile.h"
#include "testsupport/CrlfText.h"
#include "installer/files/FileException.h"

#include <gtest/gtest.h>

#include <vector>

namespace setup {
namespace {

using testsupport::crlf;

// Reads every line of the section by index, then checks that the index equal to lineCount yields
// nothing, so count and lookup must agree on where the section ends.
std::vector<std::string> allLines(const SectionFile& file, std::string_view section, bool markers = false) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < file.lineCount(section); ++i) lines.push_back(*file.line(section, i, markers));
    EXPECT_FALSE(file.line(section, file.lineCount(section), markers));
    return lines;
}

using Lines = std::vector<std::string>;

TEST(SectionFileTest, BlankLinesAreSkippedAndNotCounted) {
    // Empty lines and lines of only spaces, tabs, vertical tabs or form feeds are skipped, and the
    // empty line before [NEXT] belongs to neither section.
    const SectionFile file(testsupport::crlf({"[FILES]", "", "a", "   ", "\t\v\f", "b", "", "[NEXT]", "c"}));
    EXPECT_EQ(allLines(file, "FILES"), (Lines{"a", "b"}));
    EXPECT_EQ(allLines(file, "NEXT"), (Lines{"c"}));
}

TEST(SectionFileTest, TheLastLineWithoutCrLfIsNeverRead) {
    // "last=line" has no CR LF after it, so neither line() nor readText sees it, and one
    // unterminated line after a header leaves the section empty.
    const SectionFile file("[S]\r\nkey=first\r\nlast=line");
    EXPECT_EQ(allLines(file, "S"), (Lines{"key=first"}));
    EXPECT_EQ(file.readText("S", "last", "default"), "default");
    EXPECT_EQ(SectionFile("[S]\r\nonly=one").lineCount("S"), 0u);
    // Lone LF line ends are no line ends.
    EXPECT_EQ(SectionFile("[S]\nk=v\n").readText("S", "k", "none"), "none");
    EXPECT_EQ(SectionFile("[S]").lineCount("S"), 0u);
}

TEST(SectionFileTest, ASectionEndsAtALineBeginningWithABracket) {
    // " [not a header]" starts with a space and stays in A, while "[B" starts with a bracket and
    // ends A even though, lacking its closing bracket, it opens no section named B.
    const SectionFile file(testsupport::crlf({"[A]", "one", " [not a header]", "two", "[B", "three"}));
    EXPECT_EQ(allLines(file, "A"), (Lines{"one", " [not a header]", "two"}));
    EXPECT_EQ(file.lineCount("B"), 0u);
    EXPECT_EQ(file.lineCount("a"), 0u);  // letter case counts
    EXPECT_EQ(file.lineCount("MISSING"), 0u);
    EXPECT_FALSE(file.line("MISSING", 0, true));
}

TEST(SectionFileTest, TheFirstOccurrenceOfAHeaderAnywhereWins) {
    const SectionFile file(testsupport::crlf({
        "[SETUP_INFO]",
        "Title=see [DIALOGS] below",
        "WelcomeDialog=No",
        "[DIALOGS]",
        "WelcomeDialog=Yes",
        "[DIALOGS]",
        "LicenseDialog=Yes",
    }));
    // The header inside the value comes first: the section starts after it.
    EXPECT_EQ(file.readText("DIALOGS", "WelcomeDialog", "?"), "No");
    // The section opens after the line holding the first "[DIALOGS]", takes "WelcomeDialog=No" and
    // ends at the real "[DIALOGS]" line, so LicenseDialog further down is never reached.
    EXPECT_EQ(file.lineCount("DIALOGS"), 1u);
    EXPECT_EQ(file.readText("DIALOGS", "LicenseDialog", "?"), "?");
    EXPECT_EQ(file.readText("SETUP_INFO", "WelcomeDialog", "?"), "No");
}

TEST(SectionFileTest, KeysAndValuesAreNotTrimmed) {
    const SectionFile file(testsupport::crlf({"[S]", "Key = spaced", "Other=  lead", "Empty=", "Empty=second", "no equals",
                                      "a=b=c", "=nameless"}));
    // The key is the exact text before the first '=', spaces included: "Key" misses "Key = spaced"
    // while "Key " finds " spaced", and "a=b=c" splits into key "a" and value "b=c".
    EXPECT_EQ(file.readText("S", "Key", "default"), "default");
    EXPECT_EQ(file.readText("S", "Key ", "default"), " spaced");
    EXPECT_EQ(file.readText("S", "Other", ""), "  lead");
    EXPECT_EQ(file.readText("S", "Empty", "default"), "");  // the first match wins, even empty
    EXPECT_EQ(file.readText("S", "no equals", "default"), "default");
    EXPECT_EQ(file.readText("S", "a", ""), "b=c");
    EXPECT_EQ(file.readText("S", "", "default"), "nameless");
    EXPECT_EQ(file.readText("S", "key ", "default"), "default");
}

TEST(SectionFileTest, MarkersAreReplacedInValuesAndLines) {
    const SectionFile file(testsupport::crlf({"[S]", "Text=one<br>two<tab>three", "Nest=<<br>br>", "Half=<br <tab",
                                      "Key<tab>1=tabbed", "rec<br>ord"}));
    // <br> becomes LF then CR, <tab> a tab. Replacement is one pass: in "<<br>br>" the inserted
    // text is not scanned again, and unclosed markers stay. Keys are matched after replacement, so
    // "Key<tab>1" is found as "Key\t1"; index 4 is the fifth line, "rec<br>ord".
    EXPECT_EQ(file.readText("S", "Text", ""), "one\n\rtwo\tthree");
    EXPECT_EQ(file.readText("S", "Nest", ""), "<\n\rbr>");
    EXPECT_EQ(file.readText("S", "Half", ""), "<br <tab");
    EXPECT_EQ(file.readText("S", "Key\t1", ""), "tabbed");
    EXPECT_EQ(*file.line("S", 4, true), "rec\n\rord");
    EXPECT_EQ(*file.line("S", 4, false), "rec<br>ord");
    EXPECT_EQ(replaceMarkers("<tab><tab><br>"), "\t\t\n\r");
}

TEST(SectionFileTest, TheScriptsYesNoRule) {
    struct Case {
        const char* value;
        bool withFalseDefault;
        bool withTrueDefault;
    };
    // "yes" and "true" count in any letter case, and so do 1, 10 and 1abc, but not 0, Y, on or a
    // trailing space. An empty value, like a missing key, gives the default.
    const Case cases[] = {
        {"yes", true, true},   {"YES", true, true},    {"True", true, true},   {"1", true, true},
        {"10", true, true},    {"1abc", true, true},   {"Y", false, false},    {"y", false, false},
        {"yes ", false, false}, {"on", false, false},  {"No", false, false},   {"0", false, false},
        {"", false, true},
    };
    for (const auto& c : cases) {
        const SectionFile file(testsupport::crlf({"[S]", std::string("Flag=") + c.value}));
        EXPECT_EQ(file.readBool("S", "Flag", false), c.withFalseDefault) << '"' << c.value << '"';
        EXPECT_EQ(file.readBool("S", "Flag", true), c.withTrueDefault) << '"' << c.value << '"';
    }
    const SectionFile empty("");
    EXPECT_TRUE(empty.readBool("S", "Flag", true));
    EXPECT_FALSE(empty.readBool("S", "Flag", false));
}

TEST(SectionFileTest, HeadersNeedNotStandAtTheStartOfALine) {
    // The header may sit inside a longer line; the section starts after that line's CR LF, and the
    // blank line after it is skipped.
    const SectionFile file("junk[S]junk\r\n\r\nline\r\n");
    EXPECT_EQ(allLines(file, "S"), (Lines{"line"}));
    // A header on the last line, without CR LF, has no lines.
    EXPECT_EQ(SectionFile("x\r\n[S]").lineCount("S"), 0u);
}

TEST(SectionFileTest, LinesKeepLoneCrAndLfCharacters) {
    // Lines split only at CR LF, so "a\rb\nc\r" is one line, and the lone CR before the next CR LF
    // forms a line that counts as blank.
    const SectionFile file("[S]\r\na\rb\nc\r\r\n\r\r\nlast\r\n");
    EXPECT_EQ(allLines(file, "S"), (Lines{"a\rb\nc\r", "last"}));
}

TEST(SectionFileTest, LinesAreFoundByTheNumberAnEditorShows) {
    // Line 4 ends with a lone LF: the reader sees lines 4 and 5 as one.
    const SectionFile file("; note\r\n[A]\r\n\r\nk=1\nx=2\r\nk=3\r\n[B]\r\nb=4\r\n");
    EXPECT_EQ(file.headerLineNumber("A"), 2u);
    EXPECT_EQ(file.headerLineNumber("B"), 7u);
    EXPECT_FALSE(file.headerLineNumber("C"));
    EXPECT_EQ(file.keyIndex("A", "k"), 0u);  // the first match, as readText takes it
    EXPECT_EQ(file.readText("A", "k", ""), "1\nx=2");
    EXPECT_EQ(file.lineNumber("A", 0), 4u);
    EXPECT_EQ(file.lineNumber("A", 1), 6u);
    EXPECT_FALSE(file.lineNumber("A", 2));
    EXPECT_EQ(file.keyIndex("B", "b"), 0u);
    EXPECT_FALSE(file.keyIndex("B", "k"));
    EXPECT_EQ(file.lineNumber("B", 0), 8u);
    EXPECT_EQ(file.lineNumberAt(0), 1u);
    EXPECT_EQ(file.lineNumberAt(file.text().size()), 9u);
}

TEST(SectionFileTest, OpeningJoinsTheFolderAndReportsTheBareName) {
    std::vector<std::string> asked;
    const auto reader = [&](const std::string& path) -> std::optional<std::string> {
        asked.push_back(path);
        if (path == "C:\\Setup\\Setup.ini" || path == "Setup.ini" || path == "C:\\Setup.ini")
            return std::string("[S]\r\nk=v\r\n");
        return std::nullopt;
    };
    // Folder and name are joined with a backslash, an empty folder gives the bare name, and "C:\"
    // gets no second backslash, as the recorded paths show.
    EXPECT_EQ(SectionFile::open("C:\\Setup", "Setup.ini", reader).readText("S", "k", ""), "v");
    EXPECT_EQ(SectionFile::open("", "Setup.ini", reader).readText("S", "k", ""), "v");
    EXPECT_EQ(SectionFile::open("C:\\", "Setup.ini", reader).readText("S", "k", ""), "v");
    EXPECT_EQ(asked, (std::vector<std::string>{"C:\\Setup\\Setup.ini", "Setup.ini", "C:\\Setup.ini"}));
    // With no text from the reader, open throws a FileException naming the bare file, not the
    // joined path.
    try {
        SectionFile::open("C:\\Elsewhere", "English.dat", reader);
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.fileName(), "English.dat");
        EXPECT_EQ(e.code(), 2);
        EXPECT_STREQ(e.message(), "Can not open file");
    }
}

TEST(SectionFileTest, RepeatedReadsOfManySectionsAgree) {
    std::string text;
    // Section s holds s+1 lines, so S0 has one and S49 fifty; the second round checks that
    // repeated lookups return what the first did.
    for (int s = 0; s < 50; ++s) {
        text += std::string("[S") + std::to_string(s) + "]\r\n";
        for (int i = 0; i <= s; ++i) text += std::string("line") + std::to_string(i) + "\r\n";
    }
    const SectionFile file(text);
    for (int round = 0; round < 2; ++round) {
        for (int s = 0; s < 50; ++s) {
            const std::string name = std::string("S") + std::to_string(s);
            ASSERT_EQ(file.lineCount(name), static_cast<std::size_t>(s + 1));
            EXPECT_EQ(*file.line(name, static_cast<std::size_t>(s), false), std::string("line") + std::to_string(s));
        }
    }
    // "S1" is also found inside "[S10]"? No: the header includes its brackets.
    EXPECT_EQ(file.lineCount("S1"), 2u);
}

}  // namespace
}  // namespace setup
