#pragma once

namespace engine {

// Intrusive reference count. A new object starts at one reference; create()
// hands it to the autorelease pool, which drops that reference at the end of
// the frame unless a parent (or anything else) retained it first.
class Ref
{
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_refs; }

    // Objects alive right now, so tests can find leaks.
    static int liveObjectCount();

protected:
    Ref();
    virtual ~Ref();

private:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    unsigned m_refs = 1;
};

// Holds one reference per autorelease() call until drain(). The director
// drains it as the last step of every frame.
class AutoreleasePool
{
public:
    static AutoreleasePool& get();
    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;

private:
    AutoreleasePool() = default;
};

} // namespace engine
