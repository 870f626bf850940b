// Generated shape: TRY/CATCH (with and without tracing), THROW, RAISE and
// SELECT CASE.
#define __KLN_DEBUG
#include "core.h"

namespace kln
{
namespace Exc
{

class Button: public object
{
public: Button(bool init = true): object(false) { if (init) { __refcnt++; Initialize(); __refcnt--; } }
virtual bool __isbase(const type_info& ti){ return (typeid(Button) == ti ) || object::__isbase(ti); }
virtual kln::string ClassName() { return "Exc.Button"; }
	event Clicked;
	virtual void Click();
};

// With __KLN_DEBUG defined, each traced routine calls dbg_func on entry and dbg_endfunc before its
// return, and dbg_line marks each statement.
void Button::Click()
{
	kln::dbg_func("Exc.Button.Click");
	kln::ref<class Button> me(this, true);
	kln::dbg_line(4); Clicked.raise(me);
	kln::dbg_endfunc();
	return;
}

static void __stdcall Handle(variant x, string s)
{
	kln::dbg_func("Exc.Handle");
	// dbg_savefunc records the trace position before the try. Each catch except the kln::end one
	// passes that saved position to dbg_unwind.
	kln::dbg_line(10); { int __unwind_pos = kln::dbg_savefunc();
	// Every try rethrows kln::end unchanged, so it passes through to callers while other thrown
	// types are handled here.
	try
	{
		kln::dbg_line(11); throw s;
	}
	catch (string e)
	{
		kln::dbg_unwind(__unwind_pos);
		kln::dbg_line(13); throw e;
	}
	catch (variant e)
	{
		kln::dbg_unwind(__unwind_pos);
	}
	catch (int e)
	{
		kln::dbg_unwind(__unwind_pos);
	}
	catch (double e)
	{
		kln::dbg_unwind(__unwind_pos);
	}
	catch (kln::end&) { throw; }
	catch (...)
	{
		kln::dbg_unwind(__unwind_pos);
	}
	}
	kln::dbg_line(20); { int __unwind_pos = kln::dbg_savefunc();
	try
	{
		kln::dbg_line(21); throw x;
	}
	catch (kln::end&) { throw; }
	catch (...) { kln::dbg_unwind(__unwind_pos); }
	}
	kln::dbg_line(30); {
		// SELECT CASE becomes a copy named is and an else-if chain opened by if (false), so every
		// case is an else if. A range becomes two comparisons; for example, is = 4 matches 3 <= is
		// && is <= 5.
		variant is = x;
		if (false);
		else if ((1 == is) || (3 <= is && is <= 5))
		{
		}
		else if ((string("a") == is) || (string("b") <= is && is <= string("c")))
		{
			{
				// The nested select declares its own is, which hides the outer one only inside
				// this block.
				variant is = s;
				if (false);
				else if ((x == is))
				{
				}
			}
		}
		else if ((4294967295 == is) || (1.5 == is) || (s == is))
		{
		}
		else
		{
		}
	}
	kln::dbg_endfunc();
	return;
}

// Without tracing.
static void __stdcall Plain(variant x)
{
	// These are the same try shapes without any dbg calls.
	try
	{
		throw kln::string("message");
	}
	catch (string e)
	{
	}
	catch (kln::end&) { throw; }
	catch (...)
	{
	}
	try
	{
	}
	catch (kln::end&) { throw; }
	catch (...) { }
}

}
}
