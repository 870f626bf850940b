#include "CommandRunner.h"

#include <algorithm>

#include "CommandTemplate.h"
#include "Dialogs.h"
#include "LineEndConverter.h"
#include "OutputPane.h"
#include "ToolProcess.h"

namespace kforge {

namespace {

constexpr DWORD kChunkBytes = 256;
constexpr DWORD kExitWaitMilliseconds = 5000;
constexpr size_t kMinBurstBytes = 4096;

const char* const kEmptyCommandMessage =
    "  Error in compiling file !   \r\n"
    "  Please, check your setting to path for compiler.  \r\n"
    "  You can compile only saved file.   ";

// Passes a stream on to an output as it arrives: the output is emptied at
// the first read, then given the text read.
class OutputWriter {
public:
    explicit OutputWriter(OutputSink* output) : output_(output) {}

    void Add(const char* data, DWORD size)
    {
        if (output_) { pending_ += lineEnds_.Convert(data, size); }
    }

    // Appending costs the Output pane's box time in proportion to all the
    // text it holds, so a burst that is still arriving is gathered until it
    // is as long as what was passed on: the total cost stays in proportion
    // to the output.
    bool WantsMore() const { return pending_.size() < std::max(kMinBurstBytes, shown_); }

    void Show()
    {
        if (!output_) { return; }
        if (!cleared_) {
            output_->ClearOutput();
            cleared_ = true;
        }
        if (pending_.empty()) { return; }
        output_->AppendOutput(pending_);
        shown_ += pending_.size();
        pending_.clear();
    }

private:
    OutputSink* output_;
    bool cleared_ = false;
    size_t shown_ = 0;
    std::string pending_;  // read, not passed on yet
    LineEndConverter lineEnds_;
};

bool MoreWaiting(HANDLE pipe)
{
    DWORD waiting = 0;
    return PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0;
}

// The output gets everything read whenever the pipe has nothing more waiting.
void ReadUntilClosed(HANDLE pipe, OutputWriter& writer)
{
    char buffer[kChunkBytes];
    for (;;) {
        DWORD count = 0;
        const bool read = ReadFile(pipe, buffer, kChunkBytes, &count, nullptr) != FALSE;
        if (read) { writer.Add(buffer, count); }
        if (!read || !MoreWaiting(pipe) || !writer.WantsMore()) { writer.Show(); }
        if (!read) { return; }
    }
}

int ExitCodeOf(HANDLE process)
{
    WaitForSingleObject(process, kExitWaitMilliseconds);
    DWORD code = 0;
    const bool known = GetExitCodeProcess(process, &code) != FALSE;
    CloseHandle(process);
    return known ? static_cast<int>(code) : kNotStarted;
}

}  // namespace

int ExecCmd(const std::string& command, OutputSink* output)
{
    ToolProcess started;
    if (!StartToolProcess(command, started)) { return kNotStarted; }
    OutputWriter writer(output);
    ReadUntilClosed(started.output, writer);
    CloseHandle(started.output);
    if (!started.process) { return kNotStarted; }
    const int code = ExitCodeOf(started.process);
    PrepareStandby(command);
    return code;
}

int RunToolCommand(OutputPane& pane, HWND owner, const std::string& commandTemplate, const std::string& file)
{
    const std::string command = SubstituteCommand(commandTemplate, file);
    pane.SelectOutputView();
    if (command.empty()) {
        ShowMessage(owner, kEmptyCommandMessage, "Build ...", MB_OK | MB_ICONHAND);
        return kNotStarted;
    }
    return ExecCmd(command, &pane);
}

}  // namespace kforge
