#include "installer/core/Expansion.h"

#include <vector>

namespace setup {
namespace {

// The text still to scan is a stack of pieces: the given text at the
// bottom, above it the rest of each value inserted and not yet scanned past,
// with the name it was stored under (none for the given text). The names on
// the stack are all different.
struct Piece {
    std::string_view rest;
    std::string name;
    bool isValue;
};

}  // namespace

std::string expandReferences(std::string_view text, const ValueLookup& lookup, char valueComma) {
    std::string out;
    const auto append = [&out, valueComma](std::string_view piece, bool isValue) {
        const std::size_t from = out.size();
        out.append(piece);
        if (isValue && valueComma != ',')
            for (std::size_t i = from; i < out.size(); ++i)
                if (out[i] == ',') out[i] = valueComma;
    };
    std::vector<Piece> pieces;
    pieces.push_back({text, {}, false});
    std::size_t pending = text.size();  // bytes left in all pieces
    std::size_t replacements = 0;
    std::string name;

    while (!pieces.empty()) {
        Piece& top = pieces.back();
        const std::size_t open = top.rest.find('%');
        if (open == std::string_view::npos) {
            append(top.rest, top.isValue);
            pending -= top.rest.size();
            pieces.pop_back();
            continue;
        }
        append(top.rest.substr(0, open), top.isValue);
        pending -= open;
        top.rest.remove_prefix(open);

        // The closing "%", possibly in a piece further down.
        name.clear();
        std::size_t closePiece = pieces.size();
        std::size_t closeAt = 0;
        for (std::size_t k = pieces.size(); k-- > 0;) {
            const std::string_view rest = pieces[k].rest;
            const std::size_t from = k + 1 == pieces.size() ? 1 : 0;
            const std::size_t close = rest.find('%', from);
            if (close != std::string_view::npos) {
                name.append(rest.substr(from, close - from));
                closePiece = k;
                closeAt = close;
                break;
            }
            name.append(rest.substr(from));
        }

        const std::string* value = closePiece == pieces.size() ? nullptr : lookup(name);
        // A value whose piece lies at or below the one the reference closes
        // in has not been scanned past: inserting it again would bring the
        // scan back to this very reference, without end.
        for (std::size_t k = 0; value && k <= closePiece; ++k)
            if (pieces[k].isValue && pieces[k].name == name) value = nullptr;
        if (value && replacements >= maxReplacements) value = nullptr;
        std::size_t consumed = closeAt + 1;
        if (value) {
            for (std::size_t k = closePiece + 1; k < pieces.size(); ++k) consumed += pieces[k].rest.size();
            if (out.size() + pending - consumed + value->size() > maxExpandedLength) value = nullptr;
        }
        if (!value) {
            // Left as it stands; its closing "%" may open the next reference.
            out += '%';
            top.rest.remove_prefix(1);
            --pending;
            continue;
        }

        // The piece the reference closed in stays, even when used up, so
        // that its name still counts for the references of the new value.
        pieces.resize(closePiece + 1);
        pieces.back().rest.remove_prefix(closeAt + 1);
        pending -= consumed;
        pieces.push_back({*value, name, true});
        pending += value->size();
        ++replacements;
    }
    return out;
}

}  // namespace setup
