/*
 * Turns a list of findings into the text the checker prints, either one compiler-style line per
 * finding or a JSON array of objects. Both forms get their severity label from severityName, so a
 * warning under warningsAreErrors reads "error" in either form. The JSON form passes every string
 * through jsonString. Findings are printed in the order given, and neither function sorts them.
 */
#include "installer/check/FindingReport.h"

#include <cstdio>

namespace setup::check {
namespace {

// Gives "error" for an error, and also for a warning when warningsAreErrors is set, so the printed
// label matches what exitCodeFor counts.
std::string_view severityName(const Finding& f, bool warningsAreErrors) {
    return f.severity == Severity::error || warningsAreErrors ? "error" : "warning";
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // The unsigned copy matters because char may be signed: byte 0xE9 would compare as
        // negative and so fall below 0x20, and be escaped by mistake.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace

std::string compilerStyleReport(const std::vector<Finding>& findings, bool warningsAreErrors) {
    std::string out;
    for (const Finding& f : findings) {
        out += f.file;
        out += ':';
        out += std::to_string(f.line);
        out += ": ";
        out += severityName(f, warningsAreErrors);
        out += ": ";
        out += f.code;
        out += ": ";
        out += f.text;
        out += '\n';
    }
    return out;
}

std::string jsonReport(const std::vector<Finding>& findings, bool warningsAreErrors) {
    std::string out = "[";
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& f = findings[i];
        // The first object opens on a new line after "[", and each later one follows a comma.
        out += i == 0 ? "\n  " : ",\n  ";
        out += "{\"file\": " + jsonString(f.file) + ", \"line\": " + std::to_string(f.line) +
               ", \"severity\": " + jsonString(severityName(f, warningsAreErrors)) +
               ", \"code\": " + jsonString(f.code) + ", \"message\": " + jsonString(f.text) + "}";
    }
    // An empty list prints "[]". Otherwise the closing bracket goes on its own line.
    out += findings.empty() ? "]\n" : "\n]\n";
    return out;
}

}  // namespace setup::check
