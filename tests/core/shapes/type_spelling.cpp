// Generated shape: every type spelling and wrapper, and the declarations an
// importing module reads (variables, prototypes, records, classes and the
// overload set of a GENERIC method).
#include "core.h"

namespace kln
{
namespace Geo
{
	// Declarations only: storage lives elsewhere, and an importing module sees these names and
	// their types.
	extern unsigned char b;
	extern unsigned short w;
	extern unsigned long dw;
	extern short s;
	extern int l;
	extern float f;
	extern double d;
	extern long double dec;
	extern bool flag;
	extern string text;
	extern apistring api;
	extern variant v;
	extern event e;
	extern void* any;
	extern kln::ref<class object> root;
	extern kln::array<int>  numbers;
	extern kln::collection<string>  names;
	extern kln::dictionary<variant>  table;
	const int Limit = 20;
	const double Half = 0.5;
	const double Minus = -5;
	const string Title = "Geo";

// Names Shape through kln::ref before Shape is defined below.
struct Point
{
	int x;
	int y;
	kln::flstring<20> name;
	double grid[3][4];
	kln::ref<class Shape> owner;
	variant tag;
};

	int __stdcall Area(int& n, kln::array<int> &, kln::ref<class Geo::Shape>&);
	extern "C" void Plain();
	void __stdcall Move(Point&, double);

class Shape: public object
{
public: Shape(bool init = true): object(false) { if (init) { __refcnt++; Initialize(); __refcnt--; } }
virtual bool __isbase(const type_info& ti) { return (typeid(Geo::Shape) == ti) || object::__isbase(ti); }
virtual kln::string ClassName() { return "Geo.Shape"; }
int x;
kln::ref<class Geo::Shape> parent;
kln::collection<kln::ref<class Geo::Shape> > children;

			virtual string Caption();
			virtual void Caption(string);

			virtual kln::ref<class Geo::Shape> Owner();
			virtual void Owner(kln::ref<class Geo::Shape>);
virtual int Area();
			// Overload resolution prefers the non-template Store overloads on an exact match. Any
			// other ref<T> is turned into ref<object>, and any other T is passed as its address
			// and sizeof(T).
			virtual void Store(kln::string& x);
			virtual void Store(kln::apistring& x);
			virtual void Store(ref<kln::object>& x);
			// y is an lvalue ref<object>, so Store(y) matches the virtual Store(ref<object>&)
			// exactly and does not call this template again.
			template<class T> void Store(kln::ref<T>& x) { kln::ref<kln::object> y = x; Store(y); }
			template<class T> void Store(T& x) { Store(&x, sizeof(T)); }
			virtual void Store(void*, int);
};

// Circle passes false to Shape, so Initialize runs only once, from Circle's own constructor.
class Circle: public Geo::Shape
{
public: Circle(bool init = true): Geo::Shape(false) { if (init) { __refcnt++; Initialize(); __refcnt--; } }
// Matches Circle itself, then defers to Shape, which in turn defers to object.
virtual bool __isbase(const type_info& ti) { return (typeid(Geo::Circle) == ti) || Geo::Shape::__isbase(ti); }
virtual kln::string ClassName() { return "Geo.Circle"; }
virtual int Area();
};

static void __stdcall UseGeneric(kln::ref<class Geo::Circle> c)
{
	string s; apistring a; kln::ref<class Geo::Shape> sh; int n; variant v; Point p;
	c->Store(s);
	c->Store(a);
	// sh is a ref<Geo::Shape> and c is a ref<Geo::Circle>. Neither can bind to ref<object>&, so
	// both go through the ref<T> template.
	c->Store(sh);
	c->Store(c);
	// n, v and p match no non-template overload, so each goes through the T& template, reaching
	// Store(void*, int) with its address and its size.
	c->Store(n);
	c->Store(v);
	c->Store(p);
}

}
}
