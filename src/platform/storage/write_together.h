#pragma once

#include <string>
#include <vector>

#include "platform/storage/files.h"

namespace files {

struct Written {
    Path file;
    std::string content;
};

/// Replaces files of one folder so that a crash at any moment leaves either all of them as they were or all of them
/// new. Everything goes first into one journal beside them, written as `Write` writes; the journal goes once every
/// file is in place, and a start that finds it finishes the writes (`FinishWritingTogether`). A failure is told as
/// `Write` tells it and returns false; the journal then goes too, so that no later start takes it for the newest.
bool WriteTogether(const std::vector<Written>& writes);

/// Finishes the writes that a crash cut short in the folder: to be called before any file of it is read. A journal
/// that makes no sense is set aside, told of, and the files stay as they are. Throws FatalError when a file cannot be
/// written, so that nothing is read half new.
void FinishWritingTogether(const Path& folder);

/// The journal of the folder.
Path JournalOf(const Path& folder);

}  // namespace files
