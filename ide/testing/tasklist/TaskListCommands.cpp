/*
 * Registers the Task List test host's commands on a HostWindow. All the commands share one
 * heap-held slot for the pane. "pane" fills the slot after creating the window and naming its
 * parts as host children, and "close" removes those names and empties the slot. Every other pane
 * command reaches the pane through PaneOf, which throws "no pane" while the slot is empty. So
 * "pane" must run first, and a second "pane" without a "close" between them throws.
 */
#include "TaskListCommands.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "TaskListPane.h"
#include "WindowText.h"

namespace kforge {

namespace {

using Words = HostWindow::Words;
using PaneHolder = std::shared_ptr<std::unique_ptr<TaskListPane>>;

// Reports the missing position counting from 1: index 2 on a two-word argument list gives "missing
// argument 3". The parsed number is truncated to int.
int Number(const Words& args, size_t index)
{
    if (index >= args.size()) {
        throw std::invalid_argument("missing argument " + std::to_string(index + 1));
    }
    return static_cast<int>(ParseNumber(args[index]));
}

std::string Bracketed(const std::string& text) { return "[" + text + "]"; }

std::string Rect(const RECT& rc)
{
    return std::to_string(rc.left) + " " + std::to_string(rc.top) + " " + std::to_string(rc.right) + " " +
           std::to_string(rc.bottom);
}

// A part's rectangle in the pane's client pixels.
std::string PlaceIn(HWND pane, HWND part)
{
    RECT rc{};
    GetWindowRect(part, &rc);
    // The RECT is read as two POINTs and mapped from screen coordinates (null source) into the
    // pane's client coordinates.
    MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&rc), 2);
    return Rect(rc);
}

std::string FaceOf(HFONT font)
{
    LOGFONTA info{};
    // A null font or a failed GetObjectA both give "none".
    if (!font || !GetObjectA(font, sizeof info, &info)) { return "none"; }
    return info.lfFaceName;
}

// The caption without its blanks: "Add Task" is the window "AddTask".
std::string ButtonName(std::string caption)
{
    caption.erase(std::remove(caption.begin(), caption.end(), ' '), caption.end());
    return caption;
}

TaskListPane& PaneOf(const PaneHolder& holder)
{
    if (!*holder) { throw std::runtime_error("no pane"); }
    return **holder;
}

// The fixed names RemoveChildren drops; they must match the names AddChildren gives. Button names
// come from captions, not from this table.
const char* const kPartNames[] = {"pane", "strip", "title", "list", "list.box", "edit"};

void AddChildren(HostWindow& host, const TaskListPane& pane)
{
    host.AddChild("pane", pane.Hwnd());
    host.AddChild("strip", pane.Strip());
    host.AddChild("title", pane.Title());
    host.AddChild("list", pane.Tasks()->Hwnd());
    host.AddChild("list.box", pane.Tasks()->ListWindow());
    host.AddChild("edit", pane.Tasks()->EditWindow());
    for (const auto& button : pane.Buttons()) {
        host.AddChild(ButtonName(button->Caption()), button->Hwnd());
    }
}

void RemoveChildren(HostWindow& host, const TaskListPane& pane)
{
    for (const char* name : kPartNames) { host.RemoveChild(name); }
    // Button names are derived again from the current captions, the same way AddChildren made
    // them.
    for (const auto& button : pane.Buttons()) { host.RemoveChild(ButtonName(button->Caption())); }
}

std::string FocusName(const ListCtl& list)
{
    HWND focus = GetFocus();
    if (focus && focus == list.EditWindow()) { return "edit"; }
    if (focus && focus == list.ListWindow()) { return "list"; }
    return "other";
}

void AddPaneLifeCommands(HostWindow& host, ShellValues& values, const PaneHolder& holder)
{
    // The holder is captured by value, so the slot lives as long as the commands; host and values
    // are captured by reference.
    host.AddCommand("pane", [&host, &values, holder](const Words& args) {
        if (*holder) { throw std::runtime_error("the pane exists"); }
        auto pane = std::make_unique<TaskListPane>(values);
        const RECT rc{Number(args, 0), Number(args, 1), Number(args, 2), Number(args, 3)};
        // On failure the new pane is destroyed with its unique_ptr, the slot stays empty and no
        // children are named.
        if (!pane->Create(host.Hwnd(), rc)) { throw std::runtime_error("the pane was not created"); }
        // AddChildren reads the pane through the local pointer, so it runs before the pane moves
        // into the slot.
        AddChildren(host, *pane);
        *holder = std::move(pane);
    });
    host.AddCommand("close", [&host, holder](const Words&) {
        // Names are removed before the reset, while the pane still exists to give its button
        // captions.
        RemoveChildren(host, PaneOf(holder));
        holder->reset();
    });
    host.AddCommand("solution", [&values](const Words& args) {
        std::string text;
        // Words are rejoined with single blanks: {"my", "tasks"} gives "my tasks".
        for (size_t i = 0; i < args.size(); ++i) { text += (i > 0 ? " " : "") + args[i]; }
        // The two-character text "" (quotes included) stands for an empty path.
        if (text == "\"\"") { text.clear(); }
        values.solutionPath = text;
    });
    host.AddCommand("load", [holder](const Words&) { PaneOf(holder).LoadTasks(); });
    host.AddCommand("save", [holder](const Words&) { PaneOf(holder).SaveTasks(); });
}

void AddListCommands(HostWindow& host, const PaneHolder& holder)
{
    host.AddCommand("items", [&host, holder](const Words&) {
        const ListCtl& list = *PaneOf(holder).Tasks();
        host.Print("count " + std::to_string(list.ListCount()));
        for (int i = 0; i < list.ListCount(); ++i) {
            host.Print("item " + std::to_string(i) + " " + Bracketed(list.List(i)));
        }
        host.Print("selected " + std::to_string(list.ListIndex()));
    });
    host.AddCommand("select",
                    [holder](const Words& args) { PaneOf(holder).Tasks()->SetListIndex(Number(args, 0)); });
    host.AddCommand("editing", [&host, holder](const Words&) {
        const ListCtl& list = *PaneOf(holder).Tasks();
        // Whether editing is shown is read from the edit frame's visibility, not from the edit box
        // itself.
        const bool shown = IsWindowVisible(list.EditFrameWindow()) != FALSE;
        host.Print(std::string("editing ") + (shown ? "1 " : "0 ") +
                   Bracketed(WindowText(list.EditWindow())) + " focus=" + FocusName(list));
    });
    host.AddCommand("focus", [&host](const Words& args) {
        if (args.empty()) { throw std::invalid_argument("focus NAME"); }
        SetFocus(host.Child(args[0]));
    });
}

void AddLookCommands(HostWindow& host, const PaneHolder& holder)
{
    host.AddCommand("resize", [holder](const Words& args) {
        // SWP_NOMOVE keeps the pane's position; only width and height change.
        SetWindowPos(PaneOf(holder).Hwnd(), nullptr, 0, 0, Number(args, 0), Number(args, 1),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
    host.AddCommand("layout", [&host, holder](const Words&) {
        const TaskListPane& pane = PaneOf(holder);
        RECT client{};
        GetClientRect(pane.Hwnd(), &client);
        // A client rectangle starts at 0,0, so right and bottom are the width and height.
        host.Print("client " + std::to_string(client.right) + " " + std::to_string(client.bottom));
        host.Print("strip " + PlaceIn(pane.Hwnd(), pane.Strip()));
        host.Print("title " + PlaceIn(pane.Hwnd(), pane.Title()));
        host.Print("list " + PlaceIn(pane.Hwnd(), pane.Tasks()->Hwnd()));
    });
    host.AddCommand("look", [&host, holder](const Words&) {
        const TaskListPane& pane = PaneOf(holder);
        const ListCtl& list = *pane.Tasks();
        host.Print("ItemHeight " + std::to_string(list.ItemHeight()));
        host.Print("Font " + FaceOf(list.Font()));
        host.Print("ListImage " + list.ListImage());
        host.Print("title " + Bracketed(WindowText(pane.Title())));
        int i = 0;
        for (const auto& button : pane.Buttons()) {
            host.Print("button " + std::to_string(i++) + " " + Bracketed(button->Caption()));
        }
    });
}

}  // namespace

void AddTaskListCommands(HostWindow& host, ShellValues& values)
{
    // One slot is shared by all three command groups, so a pane made by "pane" is the one the list
    // and look commands use.
    auto holder = std::make_shared<std::unique_ptr<TaskListPane>>();
    AddPaneLifeCommands(host, values, holder);
    AddListCommands(host, holder);
    AddLookCommands(host, holder);
}

}  // namespace kforge
