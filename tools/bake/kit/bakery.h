#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The folders and the jobs of one run of a bake program.
class Bakery {
public:
    std::filesystem::path sources;  ///< The authored assets.
    std::filesystem::path output;   ///< The assets folder beside the game.
    /// Where to leave contact sheets for a person to look at, when they were asked for.
    std::optional<std::filesystem::path> previews;

    /// Where the game looks for the asset called `name`, such as "guns/M9". The file's folder is made.
    std::filesystem::path ModelFile(std::string_view name) const { return OutputFile("models", name, ".glb"); }
    std::filesystem::path PictureFile(std::string_view name) const { return OutputFile("pictures", name, ".png"); }
    std::filesystem::path SoundFile(std::string_view name) const { return OutputFile("sounds", name, ".wav"); }

    /// Queues work that may run beside any other job. A job fails by throwing.
    void Add(std::string name, std::function<void()> work);
    /// Runs the queued jobs in parallel and waits for them all; throws if any failed, naming each.
    void Finish();

private:
    struct Job {
        std::string name;
        std::function<void()> work;
    };

    std::filesystem::path OutputFile(std::string_view folder, std::string_view name, std::string_view extension) const;

    std::vector<Job> jobs_;
};

/// The whole of a bakery's `main`, for the arguments `<authored assets> <output folder> [preview folder]`. It calls
/// `recipe`, finishes the jobs still queued, prints what went wrong and returns the exit status.
int RunBakery(int argc, char** argv, const std::function<void(Bakery&)>& recipe);

/// The whole of a file; throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace bake
