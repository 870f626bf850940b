// Generated shape: classes, forward declarations, methods, events and type
// records.
#include "core.h"

namespace kln
{
namespace Zoo
{
class Animal;
class Keeper;

// Animal holds plain fields, a Keeper reference, a collection of Animals, counts, weights and the
// event Fed, which Speak raises. Dog derives from Animal and adds a handler for Fed.
class Animal: public object
{
public: Animal(bool init = true): object(false) { if (init) { __refcnt++; Initialize(); __refcnt--; } }
virtual bool __isbase(const type_info& ti){ return (typeid(Animal) == ti ) || object::__isbase(ti); }
virtual kln::string ClassName() { return "Zoo.Animal"; }
	int x, y; 
	string s; 
	variant v; 
	kln::ref<class Keeper> keeper; 
	kln::collection<kln::ref<class Animal> > young; 
	kln::dictionary<int> counts; 
	kln::array<double> weights; 
	event Fed; 
	virtual void Initialize();
	virtual void Terminate();
	virtual void Speak(string text);
	virtual void Greet(kln::ref<class Animal> who);
	virtual string Describe();
	virtual void SaveToStream(kln::ref<class object> stream);
	virtual void LoadFromStream(kln::ref<class object> stream);
};
// Each rtti struct has one namespace-scope instance, built during static initialisation. Its
// constructor adds it to kln::classlist, so the class can later be found by name and made through
// create().
struct __rtti_Animal: kln::rtti
{
	__rtti_Animal() { kln::classlist::add(this); }
	kln::ref<kln::object> create() { return new class Animal; }
	string name() { return "Zoo.Animal"; }
} __rtti_Animal;

// Dog passes false to Animal's constructor, so Initialize runs once, from Dog's constructor.
// Because Dog does not override Initialize, that virtual call lands in Animal::Initialize.
class Dog: public Animal
{
public: Dog(bool init = true): Animal(false) { if (init) { __refcnt++; Initialize(); __refcnt--; } }
// __isbase walks up the chain. A Dog answers true for typeid(Dog), for typeid(Animal) through
// Animal::__isbase, and for whatever object::__isbase accepts.
virtual bool __isbase(const type_info& ti){ return (typeid(Dog) == ti ) || Animal::__isbase(ti); }
virtual kln::string ClassName() { return "Zoo.Dog"; }
	virtual void Speak(string text);
	virtual void OnFed(kln::ref<class Animal> who);
};
struct __rtti_Dog: kln::rtti
{
	__rtti_Dog() { kln::classlist::add(this); }
	kln::ref<kln::object> create() { return new class Dog; }
	string name() { return "Zoo.Dog"; }
} __rtti_Dog;

class Keeper: public object
{
public: Keeper(bool init = true): object(false) { if (init) { __refcnt++; Initialize(); __refcnt--; } }
virtual bool __isbase(const type_info& ti){ return (typeid(Keeper) == ti ) || object::__isbase(ti); }
virtual kln::string ClassName() { return "Zoo.Keeper"; }
};

// This runs inside the constructor, so weights is already redimensioned before any caller receives
// the object.
void Animal::Initialize()
{
	kln::ref<class Animal> me(this, true);
	weights.redim(3, 0);
	kln::ref<class Animal> self = me;
}

void Animal::Terminate()
{
	kln::ref<class Animal> me(this, true);
}

// ClassName is virtual, so a Dog prints its own name here. Fed is then raised with me as the
// argument, and it reaches whatever handlers are set on Fed at that moment.
void Animal::Speak(string text)
{
	kln::ref<class Animal> me(this, true);
	print << ClassName() << string(": ") << text << string("\r\n"); 
	Fed.raise(me);
}

string Animal::Describe()
{
	string result;
	kln::ref<class Animal> me(this, true);
	result = (kln::conv((string*)0, ClassName() + string(" ") + x ));
	return result;
}

void Animal::Greet(kln::ref<class Animal> who) { }
void Animal::SaveToStream(kln::ref<class object> stream) { }
void Animal::LoadFromStream(kln::ref<class object> stream) { }

void Dog::Speak(string text)
{
	kln::ref<class Dog> me(this, true);
	// Dog appends "!" and hands the text to Animal::Speak. For example, "hi" prints as "Zoo.Dog:
	// hi!". The handlers below are set only after that raise, so they act on later raises of Fed.
	Animal::Speak(kln::conv((string*)0, text + string("!")));
	Fed.set(kln::conv((event*)0, this, &Dog::OnFed ));
	Fed.set(kln::conv((event*)0, this, &Dog::Greet ));
	Fed.set(this, &Dog::Greet );
}

void Dog::OnFed(kln::ref<class Animal> who)
{
	kln::ref<class Dog> me(this, true);
	// who is converted to a Dog reference. same is true only when who is this very object, since
	// references compare by identity.
	kln::ref<class Dog> d = kln::conv((kln::ref<class Dog> *)0, who);
	bool same = who == me;
}

static void __stdcall Use()
{
	kln::ref<class Animal> a = kln::ref<class Animal>(new (class Animal));
	kln::ref<class Dog> d = kln::ref<class Dog>(new (class Dog));
	a = d;
	kln::ref<class object> o = a;
	kln::ref<kln::object> made = __rtti_Dog.create();
	string n = __rtti_Dog.name();
	// The lookup name is lower case while name() returns "Zoo.Dog". Whether the two match is
	// decided inside kln::classlist::find.
	kln::rtti* r = kln::classlist::find(string("zoo.dog"));
	bool isDog = a->__isbase(typeid(Dog)) && a->__isa(typeid(Dog)) && !a->__isa(typeid(Animal));
	a->young.add(kln::conv((kln::ref<class Animal> *)0, d));
	a->counts(string("bones")) = (kln::conv((int*)0, 3 ));
	a->Speak(kln::conv((string*)0, string("hi")));
	// Dog does not override Describe, so Animal::Describe runs on the Dog, and its text is then
	// passed to Dog::Speak.
	d->Speak(kln::conv((string*)0, a->Describe()));
}

}
}
