// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the player's codec tool, for tests. It honours the tool's
// two command lines with real files in its working folder:
//
//   fake_l2encdec -s FILE     reads FILE (encoded) and writes dec-FILE
//   fake_l2encdec -h N FILE   reads FILE and writes enc-FILE encoded with N
//
// The encoded form is described in FakeCodecFormat.h. Decoding a file
// without the header, encoding with a number that is not three digits, a
// missing input file or other arguments fail: a message on stderr, exit
// code 1, no output file.
//
// Misbehaviour is switched on by keys in a side file "fake-l2encdec.cfg"
// (lines "key=value", '#' starts a comment), read first from the folder of
// this executable, then from the working folder, and finally by environment
// variables FAKE_L2ENCDEC_<KEY in capitals>; a later source wins.
//
//   mode=normal           write the output (the default)
//   mode=no-output        write nothing (and exit with exit_code, 0 by default)
//   mode=empty            write an empty output file
//   mode=half             write only the first half of the output
//   mode=garbage          write a short text that is not an encoded file
//   mode=abort            abort() before writing anything
//   mode=segfault         die of SIGSEGV before writing anything
//   mode=abort-after-write  write the output, then abort()
//   mode=hang             sleep before writing, until killed
//   delay_ms=N            sleep N ms before writing
//   exit_code=N           exit with N at the end (after writing as the mode says)
//   wait_stdin=1          after writing, print "Press any key" and read stdin until EOF
//   noise_lines=N         print N lines "noise <i>" on stdout before working
//   log=PATH              append this run to PATH (relative to the working folder):
//                           @@run
//                           @@pid <process id>
//                           @@cwd <working folder>
//                           @@argc <number of arguments after argv[0]>
//                           <each argument on a line of its own, exact bytes;
//                            on Windows as sent, in UTF-8>

#include "FakeCodecFormat.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#define FAKE_GETPID _getpid
#else
#include <unistd.h>
#define FAKE_GETPID getpid
#endif

namespace fs = std::filesystem;

namespace {

constexpr char kConfigName[] = "fake-l2encdec.cfg";

struct Knobs {
    std::string mode = "normal";
    long delayMs = 0;
    int exitCode = 0;
    bool waitStdin = false;
    long noiseLines = 0;
    std::string log;
};

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

void Apply(Knobs& knobs, const std::string& key, const std::string& value)
{
    try {
        if (key == "mode")
            knobs.mode = value;
        else if (key == "delay_ms")
            knobs.delayMs = std::stol(value);
        else if (key == "exit_code")
            knobs.exitCode = std::stoi(value);
        else if (key == "wait_stdin")
            knobs.waitStdin = value == "1" || value == "true" || value == "yes";
        else if (key == "noise_lines")
            knobs.noiseLines = std::stol(value);
        else if (key == "log")
            knobs.log = value;
        else
            std::cerr << "fake_l2encdec: unknown key " << key << "\n";
    } catch (const std::exception&) {
        std::cerr << "fake_l2encdec: bad value for " << key << ": " << value << "\n";
    }
}

void ReadConfigFile(Knobs& knobs, const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        Apply(knobs, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
}

fs::path ExecutableFolder(const char* argv0)
{
    std::error_code error;
#ifdef _WIN32
    wchar_t buffer[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    if (length > 0)
        return fs::path(std::wstring(buffer, length)).parent_path();
#else
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
#endif
    return fs::absolute(argv0, error).parent_path();
}

Knobs ReadKnobs(const char* argv0)
{
    Knobs knobs;
    std::error_code error;
    const fs::path exeFolder = ExecutableFolder(argv0);
    const fs::path workFolder = fs::current_path(error);
    ReadConfigFile(knobs, exeFolder / kConfigName);
    if (!fs::equivalent(exeFolder, workFolder, error))
        ReadConfigFile(knobs, workFolder / kConfigName);
    for (const char* key : {"mode", "delay_ms", "exit_code", "wait_stdin", "noise_lines", "log"}) {
        std::string name = "FAKE_L2ENCDEC_";
        for (const char* c = key; *c; ++c)
            name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(*c))));
        if (const char* value = std::getenv(name.c_str()))
            Apply(knobs, key, value);
    }
    return knobs;
}

void AppendLog(const std::string& logPath, int argc, char** argv)
{
    std::ofstream log(logPath, std::ios::binary | std::ios::app);
    std::error_code error;
    log << "@@run\n@@pid " << FAKE_GETPID() << "\n@@cwd " << fs::current_path(error).string()
        << "\n@@argc " << (argc - 1) << "\n";
#ifdef _WIN32
    // argv holds the arguments in the ANSI code page, where letters it lacks
    // become '?'. The log shows what the caller sent: the UTF-16 command
    // line, split as Windows splits it, written as UTF-8.
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) {
            const int n = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            std::string utf8(n > 0 ? n - 1 : 0, '\0');
            if (n > 1)
                WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, utf8.data(), n, nullptr, nullptr);
            log << utf8 << "\n";
        }
        LocalFree(wide);
        return;
    }
#endif
    for (int i = 1; i < argc; ++i)
        log << argv[i] << "\n";
}

int Fail(const std::string& message)
{
    std::cerr << "fake_l2encdec: " << message << std::endl;
    return 1;
}

std::optional<std::string> ReadWholeFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteWholeFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

fs::path OutputName(const fs::path& input, const std::string& prefix)
{
    return input.parent_path() / (prefix + input.filename().string());
}

[[noreturn]] void Crash(const std::string& how)
{
    std::cout << "fake_l2encdec: crashing (" << how << ")" << std::endl;
#ifdef _WIN32
    // What a crashed Windows program leaves its parent: an access violation,
    // or the fail-fast status that the C runtime's abort() ends with. Ended
    // here rather than by a real fault, so that no crash dialog or debugger
    // of the system (or of Wine) waits for a click.
    constexpr UINT kAccessViolation = 0xC0000005;
    constexpr UINT kFailFast = 0xC0000409;
    TerminateProcess(GetCurrentProcess(), how == "segfault" ? kAccessViolation : kFailFast);
#endif
    if (how == "segfault") {
        // The default action, even under a sanitizer that would catch it.
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    }
    std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    const Knobs knobs = ReadKnobs(argv[0]);
    if (!knobs.log.empty())
        AppendLog(knobs.log, argc, argv);

    for (long i = 0; i < knobs.noiseLines; ++i)
        std::cout << "noise " << i << "\n";
    std::cout.flush();

    const std::string verb = argc > 1 ? argv[1] : "";
    const bool decode = verb == "-s" && argc == 3;
    const bool encode = verb == "-h" && argc == 4;
    if (!decode && !encode)
        return Fail("usage: -s FILE | -h NUMBER FILE");

    if (knobs.mode == "hang") {
        std::cout << "fake_l2encdec: hanging" << std::endl;
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (knobs.mode == "abort" || knobs.mode == "segfault")
        Crash(knobs.mode);

    const fs::path input = decode ? argv[2] : argv[3];
    const auto content = ReadWholeFile(input);
    if (!content)
        return Fail("cannot read " + input.string());

    std::optional<std::string> result;
    if (decode) {
        result = fakecodec::format::Decode(*content);
        if (!result)
            return Fail(input.string() + " is not an encoded file");
    } else {
        result = fakecodec::format::Encode(*content, argv[2]);
        if (!result)
            return Fail(std::string("unsupported version ") + argv[2]);
    }
    const fs::path output = OutputName(input, decode ? "dec-" : "enc-");

    if (knobs.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(knobs.delayMs));

    std::string bytes = *result;
    if (knobs.mode == "half")
        bytes.resize(bytes.size() / 2);
    else if (knobs.mode == "empty")
        bytes.clear();
    else if (knobs.mode == "garbage")
        bytes = "This is not an encoded file.\r\n";
    if (knobs.mode != "no-output") {
        if (!WriteWholeFile(output, bytes))
            return Fail("cannot write " + output.string());
        std::cout << "fake_l2encdec: wrote " << output.string() << " (" << bytes.size() << " bytes)" << std::endl;
    }
    if (knobs.mode == "abort-after-write")
        Crash("abort");

    if (knobs.waitStdin) {
        std::cout << "Press any key to continue..." << std::endl;
        std::string ignored;
        while (std::getline(std::cin, ignored)) {
        }
    }
    return knobs.exitCode;
}
