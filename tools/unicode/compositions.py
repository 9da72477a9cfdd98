#!/usr/bin/env python3
"""Writes src/platform/ui/compositions.cpp: each letter with one accent that Unicode composes into a single character,
for the texts of the game to show an accent typed or sent after its letter as that letter's own. Run it again when
Python's Unicode tables are newer."""

import pathlib
import unicodedata

FIRST_ACCENT, LAST_ACCENT = 0x0300, 0x036F


def compositions():
    for code in range(0x00C0, 0x3000):
        parts = unicodedata.decomposition(chr(code)).split()
        if len(parts) != 2 or parts[0].startswith("<"):
            continue
        base, accent = (int(part, 16) for part in parts)
        # A few decompose but never compose back, and those stay apart.
        if FIRST_ACCENT <= accent <= LAST_ACCENT and unicodedata.normalize("NFC", chr(base) + chr(accent)) == chr(code):
            yield base, accent, code


def main():
    rows = sorted(compositions())
    cells = [f"{{0x{base:04X}, 0x{accent:04X}, 0x{code:04X}}}," for base, accent, code in rows]
    lines = [" ".join(cells[i : i + 4]) for i in range(0, len(cells), 4)]
    body = "\n".join("    " + line for line in lines)
    text = f"""// Made by tools/unicode/compositions.py from Unicode {unicodedata.unidata_version}; run it again rather than edit this.

#include <algorithm>
#include <tuple>

#include "platform/ui/text_layout.h"

namespace {{

struct Composition {{
    char32_t letter, accent, composed;
}};

constexpr Composition kCompositions[] = {{
{body}
}};

}}  // namespace

char32_t Composed(char32_t letter, char32_t accent) {{
    const auto key = [](const Composition& row) {{ return std::tie(row.letter, row.accent); }};
    const Composition* row = std::ranges::lower_bound(kCompositions, std::tie(letter, accent), {{}}, key);
    return row != std::end(kCompositions) && key(*row) == std::tie(letter, accent) ? row->composed : 0;
}}
"""
    target = pathlib.Path(__file__).resolve().parents[2] / "src/platform/ui/compositions.cpp"
    target.write_text(text)
    print(f"{target}: {len(rows)} compositions")


if __name__ == "__main__":
    main()
