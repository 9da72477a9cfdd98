#include "support/authored_tables.h"

#include "core/tables/data.h"
#include "core/tables/loading/load_tables.h"
#include "platform/storage/files.h"

std::string ReadAuthoredFile(const std::string& file) {
    return files::Read(files::Path{TEST_SOURCES}.parent_path() / "assets" / file).value();
}

void InstallAuthoredTables() {
    Data::Install(tables::Load({.read = ReadAuthoredFile}));
}
