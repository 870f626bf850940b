// Generated shape: argument lists (converted values, by-reference
// arguments, ANY, BYVAL, arrays and containers, defaults).
#include "core.h"

namespace kln
{
namespace Calls
{

// Take receives every argument by value, so Caller converts each argument to its parameter type.
// The ref, array and container parameters of the other bindings are passed with no conversion.
void __stdcall Take(int n, string s, variant v, double d, bool b);
void __stdcall TakeRef(int& n, string& s, variant& v);
void __stdcall TakeAny(void* p);
void __stdcall TakeArray(kln::array<int> & a, kln::collection<string> & c, kln::dictionary<variant> & d);
void __stdcall TakeByVal(char* s, void* p);
void __stdcall TakeObject(kln::ref<class Shape> f);
int __stdcall Sum(int a, int b);
class Shape: public object
{
public: Shape(bool init = true): object(false) { if (init) { __refcnt++; Initialize(); __refcnt--; } }
virtual bool __isbase(const type_info& ti){ return (typeid(Shape) == ti ) || object::__isbase(ti); }
virtual kln::string ClassName() { return "Calls.Shape"; }
};

static void __stdcall Caller()
{
	int n; string s; variant v; double d; apistring a; unsigned char by; short sh; float f;
	kln::array<int>  arr(10, 0); kln::collection<string>  c; kln::dictionary<variant>  dict;
	kln::ref<class Shape>  o;
	// Each argument is converted to its parameter's type. For example, the string "2.5" becomes
	// the double for d, and the literal 1 becomes the bool for b.
	Take(kln::conv((int*)0, v), kln::conv((string*)0, n), kln::conv((variant*)0, s), kln::conv((double*)0, string("2.5")), kln::conv((bool*)0, 1));
	Take(kln::conv((int*)0, 1.5), kln::conv((string*)0, a), kln::conv((variant*)0, a), kln::conv((double*)0, by), kln::conv((bool*)0, s));
	Take(kln::conv((int*)0, 4294967295), kln::conv((string*)0, 2.5), kln::conv((variant*)0, f), kln::conv((double*)0, sh), kln::conv((bool*)0, v));
	// TakeRef takes references, so n, s and v go in as they are, and any change the callee makes
	// shows in Caller's own variables.
	TakeRef(n, s, v);
	TakeAny(&n);
	TakeAny(&s);
	TakeAny(&v);
	TakeAny((void*)kln::conv((int*)0, 0));
	TakeArray(arr, c, dict);
	// For these arguments the value is converted to int and then cast to the pointer type, so the
	// callee receives the number itself, not an address.
	TakeByVal((char*)kln::conv((int*)0, 0), (void*)kln::conv((int*)0, n));
	TakeObject(kln::conv((kln::ref<class Shape> *)0, o));
	// A fresh Shape is wrapped in a ref, then converted and handed to TakeObject.
	TakeObject(kln::conv((kln::ref<class Shape> *)0, kln::ref<class Shape>(new (class Shape))));
	// The inner call converts its own arguments first. Sum's int result is then converted again
	// before it is stored in n.
	n = (kln::conv((int*)0, Sum(kln::conv((int*)0, 1), kln::conv((int*)0, v)) ));
}

// The same calls under -c (no conversions).
static void __stdcall CallerUnconverted()
{
	int n = 0; string s; variant v;
	Take(n, s, v, 2.5, true);
	// With no conversions, only C++ casts appear, so s goes to char* and void* through string's
	// own cast operators.
	TakeByVal((char*) s, (void*) s);
	TakeByVal((char*) 0, (void*) n);
}

}
}
