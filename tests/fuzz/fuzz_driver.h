// A fixed-seed mutation driver for the fuzz targets (g++ has no libFuzzer):
// it starts from a few seed inputs and feeds the target random edits of them
// and of inputs it made before. The same count gives the same inputs, so a
// failure found at input N is found again by running N inputs. Given a first
// input, the inputs before it are made but not fed, so that parts of one run
// can go side by side and input N alone is "fuzz_x N+1 N".
//
//   fuzz_x [count [first]]   count default 20000 (1000000 for a long run), first 0
//
// A crash or a sanitizer report ends the program; an input that takes longer
// than ten seconds is taken for a hang and ends it too (with the number of
// the input on stderr, as for a failed assertion).
#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fuzz {

inline volatile std::sig_atomic_t currentInput = -1;

inline void SayWhichInput(int signal)
{
    char text[96];
    const int n = std::snprintf(text, sizeof text, "\nfuzz: input %d %s\n", int(currentInput),
                                signal == SIGALRM ? "hangs (over 10 s)" : "crashed");
    if (n > 0) {
        [[maybe_unused]] auto written = write(STDERR_FILENO, text, static_cast<std::size_t>(n));
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal == SIGALRM ? SIGABRT : signal);
}

// Pieces the edits insert: the syntax the readers care about.
inline const std::vector<std::string>& Tokens()
{
    static const std::vector<std::string> tokens = {
        "{", "}", "\\", "\\'", "\\u", "\\uc", "\\par", "\\b", "\\fs", "\\f", "\\cf", "\\*", "\\bin",
        "{\\rtf1", "{\\fonttbl", "{\\colortbl", ";", "\\red255", "-", "+", ".", "e", "E", "D", "d", "0",
        "9", " ", "\t", "\n", ",", "1e308", "1e-400", "99999999999999999999", "-0", "\xC3\xA9", "\xFF",
        std::string(1, '\0')};
    return tokens;
}

inline std::string Mutate(std::string input, std::mt19937_64& random, const std::vector<std::string>& pool)
{
    const auto pick = [&random](std::size_t n) { return n == 0 ? std::size_t(0) : std::size_t(random() % n); };
    const int edits = 1 + int(random() % 4);
    for (int e = 0; e < edits; ++e) {
        switch (random() % 7) {
        case 0:  // flip a bit
            if (!input.empty()) input[pick(input.size())] ^= char(1 << (random() % 8));
            break;
        case 1:  // a random byte
            input.insert(pick(input.size() + 1), 1, char(random() % 256));
            break;
        case 2:  // delete a stretch
            if (!input.empty()) {
                const std::size_t at = pick(input.size());
                input.erase(at, 1 + pick(std::min<std::size_t>(16, input.size() - at)));
            }
            break;
        case 3:  // a token
            input.insert(pick(input.size() + 1), Tokens()[pick(Tokens().size())]);
            break;
        case 4:  // repeat a stretch (deep nesting, long runs)
            if (!input.empty()) {
                const std::size_t at = pick(input.size());
                const std::string piece = input.substr(at, 1 + pick(8));
                const int times = 1 + int(random() % 64);
                for (int t = 0; t < times && input.size() < 65536; ++t) input.insert(at, piece);
            }
            break;
        case 5:  // splice another input in
        {
            const std::string& other = pool[pick(pool.size())];
            if (!other.empty()) {
                const std::size_t from = pick(other.size());
                input.insert(pick(input.size() + 1), other.substr(from, 1 + pick(other.size() - from)));
            }
            break;
        }
        default:  // cut short
            if (!input.empty()) input.resize(pick(input.size()));
            break;
        }
    }
    if (input.size() > 65536) input.resize(65536);
    return input;
}

inline int Run(int argc, char** argv, std::vector<std::string> seeds,
               const std::function<void(std::string_view)>& target)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 20000;
    const long first = argc > 2 ? std::atol(argv[2]) : 0;
    // Faults are left to the sanitizers' own handlers, which print more.
    for (int s : {SIGABRT, SIGALRM}) std::signal(s, SayWhichInput);

    std::mt19937_64 random(0x4b65736d6f);
    std::vector<std::string> pool = std::move(seeds);
    pool.emplace_back();
    const std::size_t poolLimit = 4096;
    for (long i = 0; i < count; ++i) {
        currentInput = static_cast<std::sig_atomic_t>(i);
        std::string input = i < long(pool.size()) ? pool[std::size_t(i)]
                                                  : Mutate(pool[random() % pool.size()], random, pool);
        if (i >= first) {
            alarm(10);
            target(input);
            alarm(0);
        }
        // Keep some of the inputs as material for later edits.
        if (random() % 8 == 0) {
            if (pool.size() < poolLimit) {
                pool.push_back(std::move(input));
            } else {
                pool[random() % poolLimit] = std::move(input);
            }
        }
    }
    std::printf("fuzz: inputs %ld to %ld, no crash, hang or sanitizer report\n", first, count - 1);
    return 0;
}

}  // namespace fuzz
