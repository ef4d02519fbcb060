/*
 * Implements the shared test fixtures declared in the header. MessageRecorder records each box
 * while it is the installed sink, and TempDir creates a folder and removes it. The Ghostscript
 * helpers run gs through the shell and read back its raw PPM file. The settings helpers pass text
 * through an unnamed temporary file. FileSizeLimit lowers the soft file-size limit and ignores
 * SIGXFSZ until it is destroyed.
 */
#include "support/TestSupport.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "imaging/ParamIO.h"

MessageRecorder::MessageRecorder(int answerCode) : answer(answerCode)
{
    // Resetting here and again in the destructor stops a pending logger error from one test from
    // showing in another.
    gLogger.Reset();
    InstallMessageSink(this);
}

MessageRecorder::~MessageRecorder()
{
    InstallMessageSink(nullptr);
    gLogger.Reset();
}

int MessageRecorder::ShowMessage(const char* text, const char* caption, MsgButtons buttons, unsigned icon)
{
    // A null text or caption is stored as an empty string, and every box gets the same fixed
    // answer.
    messages.push_back({text ? text : "", caption ? caption : "", buttons, icon});
    return answer;
}

bool MessageRecorder::Saw(const std::string& fragment) const
{
    for (const auto& m : messages)
        if (m.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

TempDir::TempDir()
{
    std::random_device rd;
    m_Path = std::filesystem::temp_directory_path() / ("varist-test-" + std::to_string(rd()));
    std::filesystem::create_directories(m_Path);
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload is used so that a failed removal cannot throw out of the destructor.
    std::filesystem::remove_all(m_Path, ec);
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool HaveGhostscript() { return std::system("command -v gs >/dev/null 2>&1") == 0; }

RenderedPage RenderWithGhostscript(const std::string& psPath, const std::string& ppmPath, int dotsPerInch,
                                   bool atItsBox)
{
    // Both paths are single-quoted for the shell, and -dEPSCrop sizes the page to the EPS bounding
    // box.
    const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=ppmraw -r" + std::to_string(dotsPerInch) +
                                (atItsBox ? " -dEPSCrop" : "") + " -sOutputFile='" + ppmPath + "' '" + psPath +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return {};
    std::ifstream in(ppmPath, std::ios::binary);
    // The header's fields, skipping the comment lines Ghostscript writes.
    auto field = [&in]() {
        std::string token;
        // A token that starts with '#' is a comment, so the rest of its line is skipped and the
        // next token is read.
        while (in >> token && token[0] == '#')
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return token;
    };
    const std::string magic = field();
    const int width = std::atoi(field().c_str());
    const int height = std::atoi(field().c_str());
    field();  // the largest value
    // This consumes the single whitespace byte after the largest value, so the binary pixels start
    // exactly where the read begins.
    in.get();
    if (magic != "P6" || width <= 0 || height <= 0)
        return {};
    RenderedPage page;
    page.pixels.resize(static_cast<size_t>(width) * height * 3);
    if (!in.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size())))
        return {};
    page.width = width;
    page.height = height;
    return page;
}

std::string WrittenSettings(const std::function<void(FILE*)>& write)
{
    FILE* file = std::tmpfile();
    write(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

unsigned ReadSettings(const std::string& text, const std::function<void(FILE*)>& read)
{
    FILE* file = std::tmpfile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
    // Only the difference of the error counter is returned, so refusals from earlier reads are not
    // counted.
    const unsigned before = GetParamIOReadErrors();
    read(file);
    std::fclose(file);
    return GetParamIOReadErrors() - before;
}

size_t CountOf(const std::string& text, const std::string& word)
{
    size_t n = 0;
    // Searching again from at + 1 counts overlapping matches; for example, "aa" in "aaa" gives 2.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_OldSoft = limit.rlim_cur;
    // With the signal ignored, a write past the limit fails with EFBIG instead of ending the
    // process.
    m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is put back; the hard limit stays as getrlimit reports it.
    limit.rlim_cur = static_cast<rlim_t>(m_OldSoft);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_OldHandler);
}
