#include "core/tables/constant.h"

#include "platform/storage/files.h"

std::filesystem::path Constant::SavePaht() {
    return files::DataFolder();
}
