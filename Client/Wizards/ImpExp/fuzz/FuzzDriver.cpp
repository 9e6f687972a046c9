// Runs a fuzz target without a fuzzing engine, as CTest does: every seed file given, then a
// fixed number of deterministic mutations of the seeds (bit flips, cuts, splices of two seeds,
// repeated and dropped lines, odd bytes). An input that runs longer than the time bound, or
// that crashes the target, is written to a file and the run fails.
//
//   fuzz_target [--mutations N] [--timeout SECONDS] [--random SEED] [--crash-dir DIR] SEED...
//
// A SEED is a file or a folder of files. The targets' entry points are libFuzzer's: a clang
// build with -DPANTRIO_LIBFUZZER=ON links them with libFuzzer instead (scripts/fuzz.sh).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// Input reaches the target through this one entry point. The main thread first runs the seeds as
// they stand, then the mutations, and publishes each input and its start time in two atomics
// before the call. A detached watchdog thread polls the start time, while a signal handler covers
// crashes; both use the published pointer to save the bytes to the crash path. That path must
// therefore be set before the handlers and the thread are started. The exit status is 0 after a
// full run, 1 for an overrun and 2 for unreadable or absent seeds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

// The input being run, where the crash handler and the watchdog can reach it.
std::atomic<const Bytes*> runningInput{nullptr};
std::atomic<int64_t> runningSince{0}; // milliseconds on the steady clock, 0 when idle
std::string crashPath;                // set before the first input runs

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

// Only async-signal-safe calls: it runs in the crash handler too.
void saveRunningInput()
{
    const Bytes* input = runningInput.load();
    if (!input)
        return;
    // Mode 0600 lets only the owner read the file, and O_TRUNC drops what an earlier run left
    // under the same name.
    const int file = ::open(crashPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0)
        return;
    size_t written = 0;
    // A single write may take only part of the bytes, so the loop goes on from where it stopped.
    // An error or a zero result ends it, leaving the file with what was written so far.
    while (written < input->size()) {
        const ssize_t part = ::write(file, input->data() + written, input->size() - written);
        if (part <= 0)
            break;
        written += size_t(part);
    }
    ::close(file);
}

// Uses the bare write call because stdio may hold a lock or be half updated when a signal arrives.
void say(const char* text)
{
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void onCrash(int signal)
{
    saveRunningInput();
    say("fuzz driver: the target crashed; the input is in ");
    say(crashPath.c_str());
    say("\n");
    // With the default action back in place, raising the same signal ends the process by that
    // signal, so the caller sees a crash and not a normal exit.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void watch(int64_t boundMs)
{
    for (;;) {
        // The poll interval sets the precision: with a bound of 10000 ms, an overrun is noticed up
        // to about 50 ms late.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const int64_t since = runningSince.load();
        if (since != 0 && nowMs() - since > boundMs) {
            saveRunningInput();
            std::fprintf(stderr, "fuzz driver: an input ran longer than %lld ms; it is in %s\n",
                         static_cast<long long>(boundMs), crashPath.c_str());
            std::fflush(stderr);
            // The main thread is still inside the target, so the process leaves without running
            // destructors or exit handlers, which could touch state in use. Nothing is flushed by
            // this call, hence the explicit flush before it.
            std::_Exit(1);
        }
    }
}

std::vector<Bytes> readSeeds(const std::vector<std::string>& paths)
{
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths) {
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> inFolder;
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file())
                    inFolder.push_back(entry.path());
            // Directory order is unspecified, and a seed's index decides which mutations it gets.
            // Sorting keeps runs over the same folder repeatable.
            std::sort(inFolder.begin(), inFolder.end());
            files.insert(files.end(), inFolder.begin(), inFolder.end());
        } else {
            files.emplace_back(path);
        }
    }
    std::vector<Bytes> seeds;
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) {
            std::fprintf(stderr, "fuzz driver: cannot read %s\n", file.c_str());
            std::exit(2);
        }
        seeds.emplace_back(std::istreambuf_iterator<char>(stream),
                           std::istreambuf_iterator<char>());
    }
    return seeds;
}

// Deterministic mutations: the same seeds and number give the same inputs on every run.
class Mutator
{
public:
    Mutator(const std::vector<Bytes>& seeds, uint32_t random) : m_seeds(seeds), m_random(random) {}

    // The remainder picks the seed and the quotient picks the kind of mutation, so each kind goes
    // over all seeds before the next starts. With 3 seeds, round 7 takes seed 1 (7 % 3) and kind 2
    // (7 / 3), a splice; after 21 rounds the cycle restarts with new random draws. The seed list
    // must not be empty.
    Bytes mutate(size_t round)
    {
        Bytes input = m_seeds[round % m_seeds.size()];
        switch ((round / m_seeds.size()) % 7) {
        case 0:
            flipBits(input);
            break;
        case 1:
            input.resize(below(input.size() + 1));
            break;
        case 2:
            splice(input);
            break;
        case 3:
            repeatLines(input);
            break;
        case 4:
            dropLines(input);
            break;
        case 5:
            insertOddBytes(input);
            break;
        default: // several at once
            repeatLines(input);
            flipBits(input);
            splice(input);
        }
        return input;
    }

private:
    // Gives a value from 0 to bound - 1, or 0 for a zero bound without drawing a number.
    size_t below(size_t bound) { return bound == 0 ? 0 : size_t(m_random() % bound); }

    void flipBits(Bytes& input)
    {
        if (input.empty())
            return;
        for (size_t flips = 1 + below(8); flips > 0; --flips)
            input[below(input.size())] ^= uint8_t(1u << below(8));
    }

    // Keeps a random-length head of the input and appends a random tail of a seed, possibly the
    // same one. Either part may be empty.
    void splice(Bytes& input)
    {
        const Bytes& other = m_seeds[below(m_seeds.size())];
        input.resize(below(input.size() + 1));
        input.insert(input.end(), other.begin() + std::ptrdiff_t(below(other.size() + 1)),
                     other.end());
    }

    // Line starts (and the end), so that whole lines can be taken.
    static std::vector<size_t> lineStarts(const Bytes& input)
    {
        // For "a\nb" the result is 0, 2, 3; for "a\n" it is 0, 2, since the end is already there.
        // Empty input gives only 0, which the callers take as having no line.
        std::vector<size_t> starts{0};
        for (size_t position = 0; position < input.size(); ++position)
            if (input[position] == '\n')
                starts.push_back(position + 1);
        if (starts.back() != input.size())
            starts.push_back(input.size());
        return starts;
    }

    void repeatLines(Bytes& input)
    {
        const std::vector<size_t> starts = lineStarts(input);
        if (starts.size() < 2)
            return;
        const size_t first = below(starts.size() - 1);
        // Takes one to four lines, capped at the end: with starts 0, 2, 3, first = 1 and a draw of
        // 3, 5 becomes 2.
        const size_t last = std::min(starts.size() - 1, first + 1 + below(4));
        const Bytes lines(input.begin() + std::ptrdiff_t(starts[first]),
                          input.begin() + std::ptrdiff_t(starts[last]));
        Bytes repeated;
        // Usually one to eight copies, but about one time in four the limit is 200, to try long
        // inputs.
        for (size_t times = 1 + below(m_random() % 4 == 0 ? 200 : 8); times > 0; --times)
            repeated.insert(repeated.end(), lines.begin(), lines.end());
        input.insert(input.begin() + std::ptrdiff_t(starts[last]), repeated.begin(),
                     repeated.end());
    }

    void dropLines(Bytes& input)
    {
        const std::vector<size_t> starts = lineStarts(input);
        if (starts.size() < 2)
            return;
        const size_t first = below(starts.size() - 1);
        const size_t last = std::min(starts.size() - 1, first + 1 + below(3));
        input.erase(input.begin() + std::ptrdiff_t(starts[first]),
                    input.begin() + std::ptrdiff_t(starts[last]));
    }

    void insertOddBytes(Bytes& input)
    {
        static const uint8_t odd[] = {0x00, 0xFF, 0xFE, 0x80, 0x9D, '\r', '\n', '\t', ' ',
                                      '-',  '(',  ')',  '<',  '>',  '&',  '"',  '\'', '~'};
        for (size_t count = 1 + below(6); count > 0; --count) {
            // The position may equal the size, which appends the byte.
            const size_t position = below(input.size() + 1);
            input.insert(input.begin() + std::ptrdiff_t(position), odd[below(sizeof odd)]);
        }
    }

    // Held by reference, so the list must outlive the mutator and stay unchanged.
    const std::vector<Bytes>& m_seeds;
    std::mt19937 m_random;
};

void run(const Bytes& input, int64_t& slowest)
{
    // The pointer is stored before the time and cleared after it, so a nonzero time goes with a
    // published input. The input must live until the call returns, as the temporary from mutate
    // does.
    runningInput.store(&input);
    const int64_t start = nowMs();
    // Zero means idle to the watchdog, so a start of 0 is stored as 1.
    runningSince.store(start == 0 ? 1 : start);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    runningSince.store(0);
    runningInput.store(nullptr);
    slowest = std::max(slowest, nowMs() - start);
}

} // namespace

int main(int argc, char** argv)
{
    size_t mutations = 500;
    // The option is given in seconds and may have a fraction: 2.5 becomes 2500.
    int64_t boundMs = 10000;
    uint32_t random = 1;
    std::string crashFolder = std::filesystem::temp_directory_path().string();
    std::vector<std::string> seedPaths;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        // An option that comes last without its value is taken as a seed path.
        const bool hasValue = index + 1 < argc;
        if (argument == "--mutations" && hasValue)
            mutations = std::strtoull(argv[++index], nullptr, 10);
        else if (argument == "--timeout" && hasValue)
            boundMs = std::llround(std::strtod(argv[++index], nullptr) * 1000);
        else if (argument == "--random" && hasValue)
            random = uint32_t(std::strtoul(argv[++index], nullptr, 10));
        else if (argument == "--crash-dir" && hasValue)
            crashFolder = argv[++index];
        else
            seedPaths.push_back(argument);
    }
    const std::vector<Bytes> seeds = readSeeds(seedPaths);
    // The mutator divides by the number of seeds, so an empty list must stop here.
    if (seeds.empty()) {
        std::fprintf(stderr,
                     "usage: %s [--mutations N] [--timeout SECONDS] [--random SEED] "
                     "[--crash-dir DIR] SEED...\n",
                     argv[0]);
        return 2;
    }
    // The process number keeps targets running side by side from overwriting each other's file.
    crashPath = crashFolder + "/" + std::filesystem::path(argv[0]).filename().string() + "-" +
                std::to_string(::getpid()) + ".input";
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onCrash);

    // The target sets itself up on its first input, which the time bound does not cover.
    const Bytes empty;
    LLVMFuzzerTestOneInput(empty.data(), 0);
    std::thread(watch, boundMs).detach();

    const auto started = Clock::now();
    int64_t slowest = 0;
    for (const Bytes& seed : seeds)
        run(seed, slowest);
    Mutator mutator(seeds, random);
    for (size_t round = 0; round < mutations; ++round)
        run(mutator.mutate(round), slowest);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
    std::printf("%zu seeds and %zu mutations in %lld ms; the slowest input took %lld ms\n",
                seeds.size(), mutations, static_cast<long long>(elapsed),
                static_cast<long long>(slowest));
    return 0;
}
