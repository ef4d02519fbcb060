// Shared fixtures of the tests: a message sink that records every box, a
// temporary folder, and fake application services.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "imaging/Logger.h"

struct RecordedMessage {
    std::string text;
    std::string caption;
    MsgButtons buttons;
    unsigned icon;
};

// Installs itself as the message sink for its lifetime and answers every box
// with `answer`; also clears the logger's pending error on both ends.
class MessageRecorder : public CMessageSink {
public:
    explicit MessageRecorder(int answer = IDOK);
    ~MessageRecorder() override;
    int ShowMessage(const char* text, const char* caption, MsgButtons buttons, unsigned icon) override;

    std::vector<RecordedMessage> messages;
    int answer;

    bool Saw(const std::string& fragment) const;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return m_Path; }
    std::string file(const std::string& name) const { return (m_Path / name).string(); }

private:
    std::filesystem::path m_Path;
};

// While one lives, writing a file beyond `bytes` fails with EFBIG, as
// writing to a full disk fails (the signal the limit raises is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long m_OldSoft;
    void (*m_OldHandler)(int);
};

std::string ReadWholeFile(const std::string& path);
// How often word occurs in text (overlapping occurrences counted).
size_t CountOf(const std::string& text, const std::string& word);

// Whether Ghostscript (gs) can be run.
bool HaveGhostscript();
// A page Ghostscript rendered: pixels red, green, blue, rows from the top.
struct RenderedPage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    const unsigned char* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 3]; }
};
// Renders a PostScript or EPS file's first page with Ghostscript at the
// resolution (dots per inch) through a raw PPM file; no pixels when
// Ghostscript failed. An EPS file with atItsBox is rendered on a page the
// size of its bounding box.
RenderedPage RenderWithGhostscript(const std::string& psPath, const std::string& ppmPath, int dotsPerInch = 20,
                                   bool atItsBox = false);

// The settings lines a block writes (write gets a file to write them to).
std::string WrittenSettings(const std::function<void(FILE*)>& write);
// Lets read take its lines from a file holding the text; the number of
// lines the settings readers refused meanwhile.
unsigned ReadSettings(const std::string& text, const std::function<void(FILE*)>& read);
