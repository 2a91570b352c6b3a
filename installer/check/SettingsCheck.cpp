// The settings sections: keys the installer never reads (with the key that
// was meant), keys set twice, lines that set nothing, and yes/no values that
// the rule of their key reads otherwise than they look.
#include "installer/check/CheckContext.h"

#include "installer/core/NearMiss.h"
#include "installer/core/ScriptKeys.h"
#include "installer/core/YesNoRules.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace setup::check {
namespace {

// Lowers byte by byte through unsigned char, so bytes above 127 never reach std::tolower as
// negative values.
std::string lowered(std::string_view text) {
    std::string out;
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Strips only spaces and tabs at both ends; any other character, such as a CR, stays part of the
// text.
std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// How a value looks to a reader, apart from the installer's rule.
enum class Look { yes, no, unclear };

// Trims and lowers before comparing: " ON " and "Yes" look yes, "0" and "Off" look no, and "Yesh"
// or "2" are unclear.
Look lookOf(std::string_view value) {
    const std::string word = lowered(withoutBlanks(value));
    for (const char* yes : {"yes", "y", "true", "1", "on"})
        if (word == yes) return Look::yes;
    for (const char* no : {"no", "n", "false", "0", "off"})
        if (word == no) return Look::no;
    return Look::unclear;
}

// Compares how the value looks with how the key's rule reads it: a mismatch is an error, an
// unclear value is a warning naming the reading, and a value that looks and reads alike gives no
// finding.
void checkYesNo(CheckContext& context, const ScriptSection& section, const ScriptKey& key, std::size_t line,
                std::string_view rawValue) {
    // The value is judged after replaceMarkers and expansion, not as written; an empty result ends
    // the check with no finding.
    const std::string value = context.expand(replaceMarkers(rawValue));
    if (value.empty()) return;
    // Only the setting rule uses settingReadsYes; every other rule goes to scriptReadsYes, and the
    // rule text of the message is chosen by the same test.
    const bool settingRule = key.rule == YesNoRule::setting;
    const bool reads = settingRule ? settingReadsYes(value) : scriptReadsYes(value);
    const std::string ruleText = settingRule
                                     ? std::string("[").append(section.name) + "] " + key.key +
                                           " is yes only when it starts with Y, y or 1 (write Yes)"
                                     : std::string("[").append(section.name) + "] " + key.key +
                                           " is yes only for yes or true in any letter case or a leading 1 (write True)";
    // Example: "on" looks yes; if the key's rule reads it as no, this is an error, and if it reads
    // it as yes, nothing is reported.
    const Look look = lookOf(value);
    auto& findings = context.findings();
    if (look == Look::yes && !reads)
        findings.error(context.scriptLabel(), line, "yes-no-reading", "\"" + value + "\" reads as no: " + ruleText);
    else if (look == Look::no && reads)
        findings.error(context.scriptLabel(), line, "yes-no-reading", "\"" + value + "\" reads as yes: " + ruleText);
    else if (look == Look::unclear)
        findings.warning(context.scriptLabel(), line, "yes-no-unclear",
                         "\"" + value + "\" reads as " + (reads ? "yes" : "no") + ": " + ruleText);
}

// The section that reads this key, when it is another one.
const ScriptSection* sectionReading(std::string_view key, const ScriptSection& besides) {
    // Searches every other settings section in order and returns the first that lists the key
    // exactly; the match is case-sensitive.
    for (const ScriptSection& s : scriptSettingsSections()) {
        if (&s == &besides) continue;
        for (const ScriptKey& k : s.keys)
            if (key == k.key) return &s;
    }
    return nullptr;
}

// Each line is classed once: no "=" warns, a known key is either a repeat or has its yes/no value
// checked, and an unknown key becomes a near miss, a key of another section, or plainly unknown,
// in that order of preference.
void checkSection(CheckContext& context, const ScriptSection& section) {
    const SectionFile& script = context.script();
    // Near-miss candidates are this section's keys only, so a suggestion never names a key from
    // another section.
    std::vector<std::string_view> names;
    for (const ScriptKey& k : section.keys) names.push_back(k.key);

    const std::size_t count = script.lineCount(section.name);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string raw = *script.line(section.name, i, false);
        const std::size_t line = context.lineOf(section.name, i);
        const std::size_t equals = raw.find('=');
        auto& findings = context.findings();
        if (equals == std::string::npos) {
            findings.warning(context.scriptLabel(), line, "missing-equals",
                             "the line has no \"=\": it sets nothing in [" + std::string(section.name) + "]");
            continue;
        }
        // The key is everything before the first "=", blanks kept, so "Key =x" looks up "Key " and
        // misses the known key.
        const std::string key = replaceMarkers(std::string_view(raw).substr(0, equals));
        const auto known = std::find_if(section.keys.begin(), section.keys.end(),
                                        [&key](const ScriptKey& k) { return key == k.key; });
        if (known != section.keys.end()) {
            // keyIndex is dereferenced without a check, relying on it finding a key that this very
            // line sets; only the first line of a key gets its yes/no value checked, later ones
            // just warn.
            const std::size_t first = *script.keyIndex(section.name, key);
            if (first != i)
                findings.warning(context.scriptLabel(), line, "duplicate-key",
                                 key + " is set again: the installer reads only the first, on line " +
                                     std::to_string(context.lineOf(section.name, first)));
            else if (known->rule != YesNoRule::none)
                checkYesNo(context, section, *known, line, std::string_view(raw).substr(equals + 1));
            continue;
        }
        // A near miss wins over the wrong-section message, so a key close to one of this section's
        // keys is reported as a misspelling first.
        if (const auto meant = nearMiss(key, names)) {
            std::string text = "the installer never reads the key \"" + key + "\" in [" + section.name + "]";
            // Example: " Dir" differs from its trimmed form, so the message adds that the blanks
            // count.
            if (withoutBlanks(key) != key) text += " (blanks around a key are part of it)";
            text += "; did you mean \"" + std::string(*meant) + "\"?";
            findings.error(context.scriptLabel(), line, "key-near-miss", text);
        } else if (const ScriptSection* other = sectionReading(key, section)) {
            findings.error(context.scriptLabel(), line, "key-in-wrong-section",
                           "the installer reads " + key + " only in [" + other->name + "], not in [" +
                               section.name + "]");
        } else {
            // Only a warning, since no near miss or other section suggests what was meant.
            findings.warning(context.scriptLabel(), line, "unknown-key",
                             "the installer never reads the key \"" + key + "\" in [" + section.name + "]");
        }
    }
}

}  // namespace

// Sections are checked one at a time, so duplicate keys are found only within one section.
void checkSettingsKeys(CheckContext& context) {
    for (const ScriptSection& section : scriptSettingsSections()) checkSection(context, section);
}

}  // namespace setup::check
