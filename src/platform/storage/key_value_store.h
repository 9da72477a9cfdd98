#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/write_together.h"

/// A few named values that outlive the run, in one file of the data folder. It is read on first use and written by
/// `Save`, which the application calls when it is paused and when it quits, or by whoever takes `Unsaved`.
namespace prefs {

bool Has(std::string_view key);
/// `fallback` when the key is absent or holds the other type.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteAll();

/// Reads the file again now, forgetting what was not saved: for the start of a run, so that a file that is there but
/// cannot be read stops the start rather than whatever moment first asks. Throws FatalError then, and the file is
/// never written over.
void Load();

/// Does nothing when no value changed.
void Save();

/// What `Save` would write, for a writer that puts it in with other files (`files::WriteTogether`): nothing when no
/// value changed. `Saved` then tells the store that it is on the disk.
std::optional<files::Written> Unsaved();
void Saved();

}  // namespace prefs
