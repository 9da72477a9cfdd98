#pragma once

#include "core/tables/loading/table_reader.h"

// What the rules take for granted about the tables, written down where it can be enforced.

namespace tables {

void CheckBattleTables(const TableReader& reader, const GameDB& db);
void CheckProgressTables(const TableReader& reader, const GameDB& db);
void CheckServiceTables(const TableReader& reader, const GameDB& db);

}  // namespace tables
