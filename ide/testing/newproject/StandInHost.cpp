/*
 * Keeps the New Project dialog's host state in memory: a list of documents, a list of tree items,
 * the shared values, the active window id (-1 for none) and a counter for new ids. Almost every
 * interface call first prints a "call ..." line through the print function and then updates that
 * state. Some calls, such as UpdateUI, AddMruItem and SetModuleLabel, only print. The getters
 * print nothing. CheckFile and SaveSolution turn the tree items into key and tag pairs and pass
 * them to the shared solution-file code. Tests arrange state with AddDocument and AddFileItem and
 * read it back with PrintState.
 */
#include "StandInHost.h"

#include <windows.h>

#include <algorithm>

#include "PrivateProfileIni.h"
#include "SolutionFile.h"

namespace kforge {

namespace {

std::string Id(int window) { return std::to_string(window); }

}  // namespace

// InitializeProject fills in the three base tree items. Because items_ is still empty here, it
// prints no call line, so the log holds only the test's own calls.
StandInHost::StandInHost(std::function<void(const std::string&)> print) : print_(std::move(print))
{
    InitializeProject();
}

int StandInHost::AddDocument(StandInDocument document)
{
    // Pre-increment makes the first id 1. lastId_ only grows, so ids are never reused after Close,
    // and any id the caller set on the document is overwritten.
    document.id = ++lastId_;
    documents_.push_back(document);
    active_ = document.id;
    return active_;
}

void StandInHost::AddFileItem(const std::string& key, const std::string& tag)
{
    // A file item gets its tag as both its tree text and its tag.
    items_.push_back({key, tag, tag});
}

void StandInHost::PrintState() const
{
    // Prints lines such as "document 1 key [] caption [ Blank * ] file [] active"; only the active
    // document has the suffix.
    for (const StandInDocument& d : documents_) {
        print_("document " + Id(d.id) + " key [" + d.key + "] caption [" + d.caption + "] file [" +
               d.fileName + "]" + (d.id == active_ ? " active" : ""));
    }
    for (const StandInItem& item : items_) {
        print_("item [" + item.key + "] [" + item.text + "] [" + item.tag + "]");
    }
    print_("values [" + values_.solutionName + "] [" + values_.solutionPath + "] [" +
           values_.solutionStartup + "] [" + values_.solutionBuildBatch + "] " +
           std::to_string(values_.documentCounter));
}

// Linear search by id. The returned pointer points into documents_, so it is used at once, before
// any push_back or erase.
StandInDocument* StandInHost::Find(int window)
{
    for (StandInDocument& d : documents_) {
        if (d.id == window) { return &d; }
    }
    return nullptr;
}

StandInItem* StandInHost::FindItem(const std::string& key)
{
    for (StandInItem& item : items_) {
        if (item.key == key) { return &item; }
    }
    return nullptr;
}

std::vector<int> StandInHost::DocumentWindows()
{
    std::vector<int> ids;
    for (const StandInDocument& d : documents_) { ids.push_back(d.id); }
    return ids;
}

std::string StandInHost::WindowCaption(int window) { return Find(window) ? Find(window)->caption : ""; }

void StandInHost::SetWindowCaption(int window, const std::string& caption)
{
    // The call line is printed before the lookup, so an unknown window still shows up in the log
    // but changes nothing.
    Call("SetWindowCaption " + Id(window) + " [" + caption + "]");
    if (Find(window)) { Find(window)->caption = caption; }
}

std::string StandInHost::WindowKey(int window) { return Find(window) ? Find(window)->key : ""; }

void StandInHost::SetWindowKey(int window, const std::string& key)
{
    Call("SetWindowKey " + Id(window) + " [" + key + "]");
    if (Find(window)) { Find(window)->key = key; }
}

void StandInHost::Activate(int window)
{
    Call("Activate " + Id(window));
    active_ = window;
}

void StandInHost::Close(int window)
{
    Call("Close " + Id(window));
    documents_.erase(std::remove_if(documents_.begin(), documents_.end(),
                                    [window](const StandInDocument& d) { return d.id == window; }),
                     documents_.end());
    // When the active document closes, the first remaining document becomes active, or -1 when
    // none are left.
    if (active_ == window) { active_ = documents_.empty() ? -1 : documents_.front().id; }
}

bool StandInHost::IsEditor(int window) { return Find(window) && Find(window)->editor; }

std::string StandInHost::FileName(int window) { return Find(window) ? Find(window)->fileName : ""; }

void StandInHost::SetFileName(int window, const std::string& path)
{
    Call("SetFileName " + Id(window) + " [" + path + "]");
    if (Find(window)) { Find(window)->fileName = path; }
}

bool StandInHost::DocChanged(int window) { return Find(window) && Find(window)->changed; }

void StandInHost::SetModuleLabel(int window, const std::string& text)
{
    Call("SetModuleLabel " + Id(window) + " [" + text + "]");
}

void StandInHost::SetEditorText(int window, const std::string& text)
{
    // Only the window id is printed, never the text.
    Call("SetEditorText " + Id(window));
    if (Find(window)) { Find(window)->text = text; }
}

bool StandInHost::SaveEditorText(int window, const std::string& path)
{
    Call("SaveEditorText " + Id(window) + " [" + path + "]");
    const StandInDocument* d = Find(window);
    if (!d) { return false; }
    // CREATE_ALWAYS truncates an existing file. The text is written as raw bytes, with no
    // conversion.
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) { return false; }
    DWORD written = 0;
    const BOOL wrote = WriteFile(file, d->text.data(), static_cast<DWORD>(d->text.size()), &written, nullptr);
    CloseHandle(file);
    // Success needs the write to report every byte: a 10-byte text with 10 written gives true.
    return wrote && written == d->text.size();
}

void StandInHost::NewDocument(const std::string& path)
{
    // The path is only printed. The new document keeps the default fields (editor, saveWorks) and
    // becomes active.
    Call("NewDocument [" + path + "]");
    StandInDocument blank;
    blank.caption = " Blank * ";
    AddDocument(blank);
}

// Completes only for documents that allow it; an unnamed one gets a name.
bool StandInHost::SaveFile()
{
    Call("SaveFile " + Id(active_));
    StandInDocument* d = Find(active_);
    // Returns true even when there is no active document or its save does not complete; changed
    // then stays as it was.
    if (!d || !d->saveWorks) { return true; }
    // Document 4 with no name would become C:\saved4.kln.
    if (d->fileName.empty()) { d->fileName = "C:\\saved" + Id(d->id) + ".kln"; }
    d->changed = false;
    return true;
}

void StandInHost::UpdateUI(bool projectTools) { Call(std::string("UpdateUI ") + (projectTools ? "1" : "0")); }

void StandInHost::InitializeProject()
{
    // Later calls print and reset the tree to the three base items, dropping any items added
    // since. The root text comes from the current solution name.
    if (!items_.empty()) { Call("InitializeProject"); }
    items_ = {{"root", RootItemText(values_.solutionName), ""},
              {"source", "Sources", ""},
              {"libs", "Libraries", ""}};
}

void StandInHost::AddMruItem(const std::string& listKey, const std::string& text)
{
    Call("AddMruItem " + listKey + " [" + text + "]");
}

bool StandInHost::CheckFile(const std::string& path)
{
    Call("CheckFile [" + path + "]");
    std::vector<ProjectItem> items;
    // Only key and tag are passed on; the display text plays no part in the check.
    for (const StandInItem& item : items_) { items.push_back({item.key, item.tag}); }
    return kforge::CheckFile(items, path);
}

void StandInHost::SaveSolution(const std::string& path)
{
    Call("SaveSolution [" + path + "]");
    std::vector<ProjectItem> items;
    for (const StandInItem& item : items_) { items.push_back({item.key, item.tag}); }
    PrivateProfileIni ini;
    // The solution's name, startup and build batch come from the shared values; the items give the
    // key and tag pairs.
    kforge::SaveSolution(ini, path,
                         {values_.solutionName, values_.solutionStartup, values_.solutionBuildBatch}, items);
}

void StandInHost::AddItem(const std::string& relativeKey, int relation, const std::string& key,
                          const std::string& text, int image)
{
    Call("AddItem [" + relativeKey + "] " + std::to_string(relation) + " [" + key + "] [" + text + "] " +
         std::to_string(image));
    // relativeKey, relation and image only reach the log. The item is appended at the end with an
    // empty tag.
    items_.push_back({key, text, ""});
}

void StandInHost::RenameItem(int index, const std::string& text)
{
    Call("RenameItem " + std::to_string(index) + " [" + text + "]");
    // An out-of-range index is logged and then ignored.
    if (index >= 0 && index < static_cast<int>(items_.size())) { items_[index].text = text; }
}

void StandInHost::RenameItem(const std::string& key, const std::string& text)
{
    Call("RenameItem [" + key + "] [" + text + "]");
    // An unknown key is logged and then ignored, as in SetItemTag.
    if (StandInItem* item = FindItem(key)) { item->text = text; }
}

void StandInHost::SetItemTag(const std::string& key, const std::string& tag)
{
    Call("SetItemTag [" + key + "] [" + tag + "]");
    if (StandInItem* item = FindItem(key)) { item->tag = tag; }
}

}  // namespace kforge
