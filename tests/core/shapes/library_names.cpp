// Shape of the #CPP code of the GUI library: the fatal-error names and the
// handler trampolines.
#include "core.h"

namespace kln
{
namespace KApp
{

// ePreInit carries Mode and is created anew on each call to Raise.
class ePreInit: public object
{
public: ePreInit(bool init = true): object(false) { if (init) { __refcnt++; Initialize(); __refcnt--; } }
virtual bool __isbase(const type_info& ti){ return (typeid(ePreInit) == ti ) || object::__isbase(ti); }
virtual kln::string ClassName() { return "KApp.ePreInit"; }
	int Mode;
};

class KWnd: public object
{
public: KWnd(bool init = true): object(false) { if (init) { __refcnt++; Initialize(); __refcnt--; } }
virtual bool __isbase(const type_info& ti){ return (typeid(KWnd) == ti ) || object::__isbase(ti); }
virtual kln::string ClassName() { return "KApp.KWnd"; }
	int OnPreInit;
	virtual int WindowProc(int h, int Msg, int wParam, int lParam);
};

// h is treated as the address of a KWnd and the call is forwarded to its WindowProc. The function
// returns 0 at once while kln::__fatal_active is set. A thrown string goes to __fatal, kln::end to
// __end_program, and anything else to __unhandled.
static int __stdcall ObjectWndProc(int h, int Msg, int wParam, int lParam)
{
	int result;
	void* o = (void*)h;
	if (kln::__fatal_active) return 0;
	try { return ((kln::KApp::KWnd*)o)->WindowProc(h, Msg, wParam, lParam); }
	catch (const kln::string& e) { kln::__fatal(e); }
	catch (kln::end&) { kln::__end_program(); }
	catch (...) { kln::__unhandled(); }
	// This line is reached only when one of the handlers above returns normally.
	return result;
}

static void __stdcall Raise(kln::ref<class KWnd> w)
{
	kln::ref<class ePreInit> e = kln::ref<class ePreInit>(new (class ePreInit));
	// OnPreInit is an int. When it is nonzero it goes to kln::__call_event with e. __call_proc
	// then gets it with the count 4 and the four ints in args.
	if (w->OnPreInit) kln::__call_event(w->OnPreInit, e);
	int args[4] = { 1, 2, 3, 4 };
	int r = kln::__call_proc(w->OnPreInit, 4, args);
}

}
}
