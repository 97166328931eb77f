/*
 * Counts references and live objects, and keeps the autorelease pool's pending list, where an
 * object stands once per autorelease call and loses one reference for each in drain.
 */
#include "engine/Ref.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace engine {

namespace {
int g_live = 0;
std::vector<Ref*>& Pending()
{
    static std::vector<Ref*> pending;
    return pending;
}
} // namespace

Ref::Ref()
{
    ++g_live;
}

Ref::~Ref()
{
    --g_live;
}

void Ref::retain()
{
    assert(m_refs > 0);
    ++m_refs;
}

void Ref::release()
{
    assert(m_refs > 0);
    if (--m_refs == 0)
        delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::get().add(this);
    return this;
}

int Ref::liveObjectCount()
{
    return g_live;
}

AutoreleasePool& AutoreleasePool::get()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object)
{
    Pending().push_back(object);
}

void AutoreleasePool::drain()
{
    // Releasing may free objects whose destructors autorelease others: loop.
    while (!Pending().empty()) {
        // Take the whole list out first: a destructor that calls autorelease would otherwise grow
        // the vector under the loop and invalidate its iterators.
        std::vector<Ref*> batch;
        batch.swap(Pending());
        for (Ref* object : batch)
            object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    const auto& p = Pending();
    return std::find(p.begin(), p.end(), object) != p.end();
}

} // namespace engine
