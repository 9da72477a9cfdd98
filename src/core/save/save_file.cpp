#include "core/save/save_file.h"

#include <charconv>
#include <cstring>

#include "core/save/new_player.h"
#include "core/save/record_json.h"
#include "core/save/string_encryption.h"
#include "core/tables/constant.h"
#include "platform/log.h"
#include "platform/storage/cipher.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/ui/text_layout.h"

namespace IOhelper {

std::filesystem::path SaveFile(const std::filesystem::path& path) {
    return path.string() + Constant::DataName;
}

std::string FileText(const PlayerInfo& data) {
    return StringEncryption::EncryptDES(save::ToJson(data), settings::Get().saveKey);
}

bool SetData(const std::filesystem::path& path, const PlayerInfo& data) {
    return CreateFile(SaveFile(path), FileText(data));
}

std::optional<PlayerInfo> GteData(const std::filesystem::path& path, ReadReport* report) {
    const auto text = files::Read(SaveFile(path));
    if (!text) return std::nullopt;

    ReadReport found;
    auto player = save::FromJson(StringEncryption::DecryptDES(*text, settings::Get().saveKey), {}, &found.misfits);
    if (!player) {
        // Whole blocks of cipher text that do not decipher: most likely written under another key.
        const auto bytes = cipher::FromBase64(*text);
        const bool enciphered = bytes && !bytes->empty() && bytes->size() % cipher::kDesKeySize == 0;
        logging::Tell("The saved game cannot be read{}. It was kept as {}, and a new game starts.",
                      enciphered ? "; the saveKey of the settings may differ from the one it was written with" : "",
                      files::SetAside(SaveFile(path)).string());
        found.setAside = true;
    }
    if (report) *report = found;
    return player;
}

bool CreateFile(const std::filesystem::path& fileNamePath, std::string_view content) {
    return files::Write(fileNamePath, content);
}

bool CreateDiretore(const std::filesystem::path& filename) {
    std::error_code error;
    std::filesystem::create_directories(filename, error);
    return !error;
}

bool DeleteFile(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
}

bool GetIsFileExists(const std::filesystem::path& fileName) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(fileName, ignored);
}

bool GetIsDirectoryExists(const std::filesystem::path& directoreNamePath) {
    std::error_code ignored;
    return std::filesystem::is_directory(directoreNamePath, ignored);
}

}  // namespace IOhelper

namespace save {
namespace {

/// FNV-1a, a number at a time, over every value and the length of every text and list, so that moving a value from one
/// list into the next changes it too.
class Hasher {
public:
    template <typename T>
    void Add(const T& value) {
        if constexpr (Record<T>) {
            ForEachField(value, [this](std::string_view, const auto& field) { Add(field); });
        } else if constexpr (std::is_arithmetic_v<T>) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof value);
            Mix(bits);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Mix(value.size());
            for (const char letter : value) Mix(static_cast<unsigned char>(letter));
        } else {
            Mix(std::size(value));
            for (const auto& element : value) Add(element);
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    void Mix(std::uint64_t bits) {
        constexpr std::uint64_t kPrime = 0x100000001b3;
        hash_ = (hash_ ^ bits) * kPrime;
    }

    std::uint64_t hash_ = 0xcbf29ce484222325;
};

/// The number that a text holds whole, as "12" or "-3.5".
std::optional<nlohmann::json> NumberIn(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

/// Every save that the game has written holds these: without them a save has lost the player's progress and money.
/// Older saves may lack other keys, of lists that came later, which are filled in as no repair.
constexpr std::string_view kAlwaysWritten[] = {"wave", "gold", "diamond"};

/// The text without the bytes that are no UTF-8, which a JSON text may not hold: a name edited by hand keeps its
/// letters, and the rest of the save with it.
std::string WithoutStrayBytes(std::string_view text) {
    std::u32string letters = utf8::Decode(text);
    std::erase(letters, U'\uFFFD');
    return utf8::Encode(letters);
}

}  // namespace

std::uint64_t Fingerprint(const PlayerInfo& player) {
    Hasher hasher;
    hasher.Add(player);
    return hasher.Value();
}

std::string ToJson(const PlayerInfo& player) {
    return IOhelper::ObjToString(player);
}

std::optional<PlayerInfo> FromJson(std::string_view text, PlayerInfo base, bool* misfits) {
    auto json = record_json::ParseObject(text);
    bool anyMisfit = false;
    if (!json) {
        const std::string mended = WithoutStrayBytes(text);
        if (mended.size() == text.size() || !(json = record_json::ParseObject(mended))) return std::nullopt;
        anyMisfit = true;
    }
    for (const std::string_view key : kAlwaysWritten) anyMisfit |= !json->contains(key);

    const nlohmann::json defaults = record_json::Write(NewPlayer());
    ForEachField(base, [&](std::string_view name, auto& field) {
        const auto value = json->find(name);
        if (value == json->end() || record_json::Read(*value, field)) return;
        if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(field)>>) {
            if (const auto number = NumberIn(*value); number && record_json::Read(*number, field)) return;
        }
        anyMisfit = true;
        // Once more over the default, so that whatever part of the value does fit is kept.
        record_json::Read(defaults.at(name), field);
        record_json::Read(*value, field);
    });
    if (misfits) *misfits = anyMisfit;
    return base;
}

}  // namespace save
