/*
 * Runs a bake: a recipe queues named jobs, `Finish` shares them among threads, and failures come
 * back as one exception that `RunBakery` prints and turns into the exit status. If the recipe
 * itself throws, jobs still queued never run.
 */
#include "bake/kit/bakery.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/format.h>

namespace bake {

void Bakery::Add(std::string name, std::function<void()> work) {
    jobs_.push_back({std::move(name), std::move(work)});
}

void Bakery::Finish() {
    // Empties the queue first, so a recipe may finish one batch and then queue another that needs
    // its files.
    const std::vector<Job> jobs = std::exchange(jobs_, {});
    std::vector<std::string> failures(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto takeJobs = [&] {
        // The atomic counter hands an index to one thread alone, so `failures[i]` needs no lock. A
        // job must throw a `std::exception`; anything else would end the program.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].work();
            } catch (const std::exception& error) {
                failures[i] = fmt::format("{}: {}", jobs[i].name, error.what());
            }
        }
    };
    // The thread count may be reported as 0, hence the minimum of one.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(takeJobs);
    for (std::thread& worker : workers) worker.join();
    std::erase(failures, "");
    if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
}

std::filesystem::path Bakery::OutputFile(std::string_view folder, std::string_view name,
                                         std::string_view extension) const {
    const std::filesystem::path file = output / folder / fmt::format("{}{}", name, extension);
    // Taken from the whole path, because a name like "guns/M9" adds a folder of its own.
    std::filesystem::create_directories(file.parent_path());
    return file;
}

int RunBakery(int argc, char** argv, const std::function<void(Bakery&)>& recipe) {
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "Usage: {} <authored assets> <output folder> [preview folder]\n", argv[0]);
        return EXIT_FAILURE;
    }
    try {
        Bakery bakery;
        bakery.sources = argv[1];
        bakery.output = argv[2];
        if (argc == 4) bakery.previews = argv[3];
        recipe(bakery);
        bakery.Finish();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("Cannot read {}.", file.string()));
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace bake
