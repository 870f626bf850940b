/*
 * Wraps an EditorDoc as a TextUnderTest: Open builds the document around the host and loads the
 * file, and every other method reads or moves the document's CodeEdit, so Open must come before
 * any of them, since doc_ starts empty.
 */
#include "DocUnderTest.h"

#include "SourceStyler.h"

namespace kforge {

bool DocUnderTest::Open(HWND parent, const RECT& rect, const std::string& path)
{
    doc_ = std::make_unique<EditorDoc>(&host_);
    if (!doc_->Create(parent, rect)) { return false; }
    // The file counts as opened only when the document then reports exactly this path as its file
    // name.
    doc_->LoadFile(path);
    return doc_->FileName() == path;
}

HWND DocUnderTest::TypingWindow() const { return doc_->Editor()->EngineWindow(); }

long DocUnderTest::TextLength() const { return static_cast<long>(doc_->Editor()->Call(SCI_GETLENGTH)); }

int DocUnderTest::LineCount() const { return doc_->Editor()->GetLineCount(); }

void DocUnderTest::PutCaretAtLineEnd(int line)
{
    const int end = static_cast<int>(doc_->Editor()->GetLine(line).size());
    doc_->Editor()->SetSel(Range{line, end, line, end}, true);
}

int DocUnderTest::CaretLine() const { return doc_->Editor()->GetSel(true).startLine; }

std::string DocUnderTest::Line(int line) const { return doc_->Editor()->GetLine(line); }

// The module begins with a comment, and every line on screen is coloured.
std::string DocUnderTest::ScreenFault() const
{
    const CodeEdit& editor = *doc_->Editor();
    if (editor.Call(SCI_GETSTYLEAT, 0) != kStyleComment) {
        return "the first line is not coloured as a comment";
    }
    // The last visible line is the first visible one plus the count on screen, less one; e.g.
    // first 10 with 40 on screen gives 49, and styling must reach that line's end.
    const sptr_t lastOnScreen = editor.Call(SCI_GETFIRSTVISIBLELINE) + editor.Call(SCI_LINESONSCREEN) - 1;
    const sptr_t styledTo = editor.Call(SCI_GETENDSTYLED);
    if (styledTo < editor.Call(SCI_GETLINEENDPOSITION, lastOnScreen)) {
        return "the lines on screen are not all coloured";
    }
    return "";
}

}  // namespace kforge
