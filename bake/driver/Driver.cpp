/*
 * Runs one bake tool from its command line: reads the options, picks recipes by name, drops those
 * whose receipts are current and bakes the rest in parallel. A receipt is a file named after its
 * recipe that records what the recipe read and wrote, with the code it was built from. Receipts
 * decide what is out of date, and also which old outputs to delete when a recipe stops writing
 * them or is itself gone. Each recipe gets its own Job, while all of them share one set of worker
 * threads.
 */
#include "bake/driver/Driver.h"

#include "bake/driver/Receipt.h"
#include "bake/driver/Workers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <thread>

namespace Tarnwick::Bake {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Usage = R"([options] [NAME...]
Bakes the recipes that are out of date. Given names, only recipes whose name contains one of them.
  --threads N     use at most N threads (default: one for each core)
  --sheets DIR    also write contact sheets into DIR; implies --force
  --force         bake even what is up to date
  --list          print the recipes' names
)";

struct Options {
    // Views into the command line, which must outlive the options.
    std::vector<std::string_view> Filters;
    // hardware_concurrency may return 0 when it can't tell, hence the floor of 1.
    int Threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::optional<fs::path> Sheets;
    bool Force = false;
    bool List = false;
};

std::optional<Options> ParseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--threads" && hasValue) {
            const std::string_view value = arguments[++index];
            const auto parsed = std::from_chars(value.data(), value.data() + value.size(), options.Threads);
            if (parsed.ec != std::errc() || options.Threads < 1) {
                return std::nullopt;
            }
        } else if (argument == "--sheets" && hasValue) {
            options.Sheets = arguments[++index];
            // A recipe that is skipped as up to date would draw no sheet.
            options.Force = true;
        } else if (argument == "--force") {
            options.Force = true;
        } else if (argument == "--list") {
            options.List = true;
        } else if (argument.starts_with('-')) {
            // Also reached by --threads or --sheets as the last argument, with no value after it.
            return std::nullopt;
        } else {
            options.Filters.push_back(argument);
        }
    }
    return options;
}

// Returns pointers into `kind`, which must outlive them. Without filters, all recipes are chosen.
std::vector<const Recipe*> Choose(const Kind& kind, const std::vector<std::string_view>& filters) {
    std::vector<const Recipe*> chosen;
    for (const Recipe& recipe : kind.Recipes) {
        const auto matches = [&](std::string_view filter) { return recipe.Name.find(filter) != std::string::npos; };
        if (filters.empty() || std::ranges::any_of(filters, matches)) {
            chosen.push_back(&recipe);
        }
    }
    return chosen;
}

void RemoveWhatDeletedRecipesWrote(const Kind& kind) {
    for (const fs::directory_entry& entry : fs::directory_iterator(kind.ReceiptFolder)) {
        // Checked against all the recipes of the kind, not just those chosen, so baking a few by
        // name never deletes the work of the others.
        if (std::ranges::count(kind.Recipes, entry.path().filename().string(), &Recipe::Name) == 0) {
            // The outputs go before the receipt: if removing them throws, the receipt is still
            // there to tell the next run about them.
            Receipt::Load(entry.path()).RemoveOutputsExcept({});
            fs::remove(entry.path());
        }
    }
}

Receipt::Paths CodeOf(const Kind& kind, const Recipe& recipe) {
    Receipt::Paths code(kind.SharedCode.begin(), kind.SharedCode.end());
    for (const fs::path& object : kind.RecipeCode) {
        // The dot keeps longer names out: "Woods." matches Woods.cpp.o but not WoodsEdge.cpp.o.
        if (object.filename().string().starts_with(recipe.Name + '.')) {
            code.insert(object);
        }
    }
    return code;
}

/// Returns the words for the progress report.
std::string BakeOne(const Kind& kind, const Recipe& recipe, Job& job) {
    const auto start = std::chrono::steady_clock::now();
    const fs::path receiptFile = kind.ReceiptFolder / recipe.Name;
    // Loaded before the new receipt replaces it, as it alone knows what the last bake wrote.
    const Receipt previous = Receipt::Load(receiptFile);

    // If this throws, nothing below runs: the old receipt stays, and so do the old outputs it
    // lists.
    recipe.Bake(job);

    previous.RemoveOutputsExcept(job.Outputs());
    Receipt::Paths inputs = CodeOf(kind, recipe);
    inputs.insert(job.Inputs().begin(), job.Inputs().end());
    Receipt(inputs, job.Outputs()).Save(receiptFile);

    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return fmt::format("{:.1f} s{}", elapsed.count(), job.Remarks());
}

bool BakeAll(const Kind& kind, const std::vector<const Recipe*>& recipes, const Options& options,
             std::ostream& report) {
    const Folders folders{.Content = kind.ContentFolder, .Assets = kind.AssetFolder, .Sheets = options.Sheets};
    Workers workers(options.Threads);
    std::mutex reportMutex;
    std::size_t finished = 0;
    // Atomic because recipes fail on several threads at once. `finished` needs no such care, being
    // touched only under the lock.
    std::atomic<bool> succeeded = true;

    workers.ParallelFor(recipes.size(), [&](std::size_t index) {
        const Recipe& recipe = *recipes[index];
        std::string outcome;
        try {
            Job job(folders, workers);
            outcome = BakeOne(kind, recipe, job);
        } catch (const std::exception& error) {
            // Caught here so that one failure becomes a line in the report and the other recipes
            // go on.
            outcome = fmt::format("FAILED: {}", error.what());
            succeeded = false;
        }
        const std::scoped_lock lock(reportMutex);
        // Numbers follow the order of finishing, not the order of the recipes.
        report << fmt::format("[{} {}/{}] {}: {}\n", kind.Name, ++finished, recipes.size(), recipe.Name, outcome)
               << std::flush;
    });
    return succeeded;
}

} // namespace

int RunDriver(const Kind& kind, std::span<const std::string_view> arguments, std::ostream& report) {
    const std::optional<Options> options = ParseOptions(arguments);
    if (!options) {
        report << "Usage: bake_" << kind.Name << ' ' << Usage;
        return EXIT_FAILURE;
    }

    std::vector<const Recipe*> recipes = Choose(kind, options->Filters);
    // Only a filter that matches nothing is an error; a kind without recipes simply succeeds.
    if (recipes.empty() && !options->Filters.empty()) {
        report << "No recipe has such a name; try --list.\n";
        return EXIT_FAILURE;
    }
    if (options->List) {
        for (const Recipe* recipe : recipes) {
            report << recipe->Name << '\n';
        }
        return EXIT_SUCCESS;
    }

    // Must come before the clean-up, which walks this folder and would throw if it did not exist.
    fs::create_directories(kind.ReceiptFolder);
    RemoveWhatDeletedRecipesWrote(kind);
    if (!options->Force) {
        std::erase_if(recipes, [&](const Recipe* recipe) {
            return Receipt::Load(kind.ReceiptFolder / recipe->Name).IsCurrent();
        });
    }
    return BakeAll(kind, recipes, *options, report) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Tarnwick::Bake
