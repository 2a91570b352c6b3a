// %Name% references: a name that is neither a predefined variable nor one of
// the script's values stays in the text as it is; a value that refers to
// itself, directly or through others, is never expanded.
#include "installer/check/CheckContext.h"

#include "installer/core/Expansion.h"
#include "installer/core/NearMiss.h"
#include "installer/core/ScriptKeys.h"
#include "installer/engine/driver/InstallSections.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

namespace setup::check {
namespace {

// A name an author meant as a reference: letters, digits and underscores.
// "100%" or "50% of %" hold none.
bool looksLikeName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// The names the expansion looks up in a text, walking it exactly as the
// installer does, with every known name standing for an empty value.
template <typename Visit>
void forEachReference(const CheckContext& context, std::string_view text, Visit visit) {
    static const std::string nothing;
    expandReferences(text, [&](std::string_view name) -> const std::string* {
        const bool known = context.isKnownName(name);
        visit(name, known);
        return known ? &nothing : nullptr;
    });
}

class ReferenceCheck {
public:
    explicit ReferenceCheck(CheckContext& context) : context_(context) {}

    void checkLine(std::string_view text, std::size_t line) {
        forEachReference(context_, text, [&](std::string_view name, bool known) {
            if (known || !looksLikeName(name)) return;
            std::string message = std::string("%").append(name) + "% names no value: it stays in the text as it is";
            if (const auto meant = nearMiss(name, knownNames())) message += "; did you mean %" + std::string(*meant) + "%?";
            context_.findings().error(context_.scriptLabel(), line, "unknown-variable", message);
        });
    }

    void checkSelfReferences() {
        // The script's values and where each is set.
        struct Place {
            std::string_view section;
            std::string_view key;
        };
        std::map<std::string, Place, std::less<>> places;
        for (const ScriptSection& s : scriptSettingsSections())
            for (const ScriptKey& k : s.keys)
                if (*k.storedAs && context_.script().keyIndex(s.name, k.key)) places.emplace(k.storedAs, Place{s.name, k.key});

        std::map<std::string, std::vector<std::string>, std::less<>> edges;
        for (const auto& [name, place] : places)
            forEachReference(context_, context_.script().readText(place.section, place.key, {}),
                             [&, n = name](std::string_view ref, bool) {
                                 if (places.count(ref)) edges[n].emplace_back(ref);
                             });

        // A value is on a cycle when it can reach itself.
        for (const auto& [name, place] : places) {
            const auto path = pathBack(name, edges);
            if (path.empty()) continue;
            std::string chain = name;
            for (const std::string& step : path) chain += " -> " + step;
            context_.findings().error(context_.scriptLabel(), context_.keyLine(place.section, place.key),
                                      "self-reference",
                                      "%" + name + "% refers to itself (" + chain +
                                          "): the installer leaves the reference unexpanded");
        }
    }

private:
    // The steps from a name back to itself, or nothing.
    static std::vector<std::string> pathBack(const std::string& from,
                                             const std::map<std::string, std::vector<std::string>, std::less<>>& edges) {
        std::map<std::string, std::string> cameFrom;
        std::vector<std::string> queue{from};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const auto it = edges.find(queue[i]);
            if (it == edges.end()) continue;
            for (const std::string& next : it->second) {
                if (next == from) {
                    std::vector<std::string> path{from};
                    for (std::string at = queue[i]; at != from; at = cameFrom[at]) path.insert(path.begin(), at);
                    return path;
                }
                if (cameFrom.emplace(next, queue[i]).second) queue.push_back(next);
            }
        }
        return {};
    }

    const std::vector<std::string_view>& knownNames() {
        if (names_.empty()) names_ = context_.knownNames();
        return names_;
    }

    CheckContext& context_;
    std::vector<std::string_view> names_;
};

}  // namespace

void checkReferences(CheckContext& context) {
    ReferenceCheck check(context);
    const SectionFile& script = context.script();
    for (const ScriptSection& s : scriptSettingsSections())
        for (std::size_t i = 0, n = script.lineCount(s.name); i < n; ++i) {
            const std::string raw = *script.line(s.name, i, true);
            const std::size_t equals = raw.find('=');
            if (equals != std::string::npos) check.checkLine(std::string_view(raw).substr(equals + 1), context.lineOf(s.name, i));
        }
    for (const InstallSection& s : installSections)
        for (std::size_t i = 0, n = script.lineCount(s.name); i < n; ++i)
            check.checkLine(*script.line(s.name, i, true), context.lineOf(s.name, i));
    check.checkSelfReferences();
}

}  // namespace setup::check
