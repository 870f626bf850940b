// Start-up of DLLs: the entry point, the once-only initialisation of the
// DLL's modules, the calls of its EXPORTed procedures and the texts they
// return.
//
// The modules are initialised on the first call of any exported entry, not
// from the entry point: the system runs the entry point holding its loader
// lock, and module initialisation loads libraries (the DLL loaders), which
// must not happen under that lock. The entry point finalises the modules
// when the DLL is unloaded: by FreeLibrary, when the libraries that the
// DLL loaded are released afterwards; or at the end of the process, when
// they are left to the system (some of them may already have been detached
// by then, so a finalization should not depend on them).
//
// The run-time serves one thread at a time (plain reference counts, the
// library list, module variables), so every exported entry holds the DLL's
// lock for its whole call: from the modules' initialisation on the first
// call to the text that it hands back.
#include "runtime.h"

#include <stdio.h>
#include <stdlib.h>
#include <windows.h>
#include <exception>
#include <new>

extern "C" void __init_all();
extern "C" void __final_all();

namespace kln {
namespace {
enum : LONG { modules_waiting, modules_starting, modules_running };

// Held by every exported entry for its call. It is recursive, so a call
// that comes back into an entry of its own DLL on the same thread (an
// initialization, or a callback of the host) goes on.
CRITICAL_SECTION call_lock;
LONG modules_state = modules_waiting;  // changed under call_lock

bool host_is_console()
{
    const char* host = reinterpret_cast<const char*>(GetModuleHandleA(NULL));
    const IMAGE_NT_HEADERS* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        host + reinterpret_cast<const IMAGE_DOS_HEADER*>(host)->e_lfanew);
    return nt->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_CUI;
}

// Called holding call_lock. An error of the initialization ends the process
// here, holding the lock, so no other thread enters the DLL half initialised.
void initialise_modules()
{
    if (modules_state != modules_waiting) return;
    modules_state = modules_starting;
    __install_fault_handler();
    try {
        call_guarded(__init_all);
    } catch (...) {
        __end_for_exception();
    }
    modules_state = modules_running;
}

void finalise_modules(bool process_ending)
{
    if (modules_state != modules_running || __ending) return;
    modules_state = modules_waiting;
    try {
        call_guarded(__final_all);
    } catch (...) {
        __end_for_exception();
    }
    if (!process_ending) __release_libs();
    fflush(stdout);
}

// --- texts returned by exported entries -------------------------------------------

// One thread's kept texts, slot i for the entry whose __export_text has slot i.
struct thread_texts {
    thread_texts* next;
    int count;
    string* texts;
};

int slot_count = 0;  // __export_text objects, numbered during static initialisation
DWORD texts_index = TLS_OUT_OF_INDEXES;
CRITICAL_SECTION texts_lock;  // guards the two lists
thread_texts* all_texts = nullptr;
// The texts of threads that ended. A thread ends in the entry point, under
// the system's loader lock, where waiting for call_lock could deadlock with
// a call that loads a library; the next call releases them instead.
thread_texts* retired_texts = nullptr;

void free_texts(thread_texts* kept)
{
    for (int i = 0; i < kept->count; ++i) kept->texts[i].~string();
    free(kept->texts);
    free(kept);
}

void free_text_list(thread_texts* list)
{
    while (list) {
        thread_texts* kept = list;
        list = kept->next;
        free_texts(kept);
    }
}

// Called holding call_lock.
void release_retired_texts()
{
    EnterCriticalSection(&texts_lock);
    thread_texts* retired = retired_texts;
    retired_texts = nullptr;
    LeaveCriticalSection(&texts_lock);
    free_text_list(retired);
}

thread_texts* this_thread_texts()
{
    thread_texts* kept = static_cast<thread_texts*>(TlsGetValue(texts_index));
    if (kept) return kept;
    kept = static_cast<thread_texts*>(malloc(sizeof(thread_texts)));
    string* texts = static_cast<string*>(malloc(sizeof(string) * static_cast<std::size_t>(slot_count)));
    if (!kept || !texts) {
        free(kept);
        free(texts);
        __out_of_memory();
    }
    kept->count = slot_count;
    kept->texts = texts;
    // By pointer arithmetic: a string's operator& hands out its text, which
    // would read the uninitialised slot.
    for (int i = 0; i < slot_count; ++i) new (texts + i) string(string::from_handle(nullptr));
    EnterCriticalSection(&texts_lock);
    kept->next = all_texts;
    all_texts = kept;
    LeaveCriticalSection(&texts_lock);
    TlsSetValue(texts_index, kept);
    return kept;
}

void retire_thread_texts()
{
    thread_texts* kept = static_cast<thread_texts*>(TlsGetValue(texts_index));
    if (!kept) return;
    TlsSetValue(texts_index, nullptr);
    EnterCriticalSection(&texts_lock);
    thread_texts** link = &all_texts;
    while (*link != kept) link = &(*link)->next;
    *link = kept->next;
    kept->next = retired_texts;
    retired_texts = kept;
    LeaveCriticalSection(&texts_lock);
}

void release_all_texts()
{
    free_text_list(all_texts);
    free_text_list(retired_texts);
    all_texts = retired_texts = nullptr;
}

// --- the entry point -----------------------------------------------------------------

// A failed attach is followed by a detach.
BOOL attach()
{
    InitializeCriticalSection(&call_lock);
    InitializeCriticalSection(&texts_lock);
    __installed_report = &fatal_error;
    std::set_terminate(&__terminate_process);
    texts_index = TlsAlloc();
    return texts_index != TLS_OUT_OF_INDEXES;
}

// At the end of the process other threads are gone and memory goes with
// the process: only the finalizations run.
void detach(bool process_ending)
{
    finalise_modules(process_ending);
    __remove_fault_handler();
    if (process_ending) return;
    release_all_texts();
    TlsFree(texts_index);
    DeleteCriticalSection(&texts_lock);
    DeleteCriticalSection(&call_lock);
}
}  // namespace

// The host's kind decides the report: a console line or the message box.
[[noreturn]] void fatal_error(const string& message)
{
    if (host_is_console()) __report_console(message);
    __report_windowed(message);
}

void __export_call(void (*call)(void*), void* context)
{
    EnterCriticalSection(&call_lock);
    initialise_modules();
    release_retired_texts();
    try {
        call_guarded(call, context);
    } catch (...) {
        __end_for_exception();
    }
    LeaveCriticalSection(&call_lock);
}

__export_text::__export_text() : slot(slot_count++) {}

const char* __export_text::keep(const string& s) const
{
    string& kept = this_thread_texts()->texts[slot];
    kept = s;
    const char* text = kept.chars();
    return text ? text : "";
}
}  // namespace kln

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved)
{
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            return kln::attach();
        case DLL_THREAD_DETACH:
            kln::retire_thread_texts();
            break;
        case DLL_PROCESS_DETACH:
            kln::detach(reserved != nullptr);
            break;
    }
    return TRUE;
}
