#include "support/TestSupport.h"

#include <fstream>
#include <random>
#include <sstream>

#include "imaging/ParamIO.h"

MessageRecorder::MessageRecorder(int answerCode) : answer(answerCode)
{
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
    std::filesystem::remove_all(m_Path, ec);
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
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
    const unsigned before = GetParamIOReadErrors();
    read(file);
    std::fclose(file);
    return GetParamIOReadErrors() - before;
}
