#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// Takes one item out of a list kept per node, and the node's list once empty.
template <typename Item>
void EraseFromNodeIndex(std::unordered_map<const Node*, std::vector<Item*>>& index, const Node* node, Item* item)
{
    auto it = index.find(node);
    if (it == index.end())
        return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
    if (list.empty())
        index.erase(it);
}

// The running entries of the action manager and of the scheduler: kept in the
// order they were added, indexed by their node. Killing an entry takes it out
// of the index at once but frees it only at the next sweep, so a pass over the
// entries survives callbacks that kill any of them, the current one included.
// Entry needs the fields `Node* target` and `bool dead`.
template <typename Entry>
class TargetEntries
{
public:
    Entry* add(std::unique_ptr<Entry> entry)
    {
        Entry* e = entry.get();
        m_byTarget[e->target].push_back(e);
        m_entries.push_back(std::move(entry));
        return e;
    }

    void kill(Entry* entry)
    {
        if (entry->dead)
            return;
        entry->dead = true;
        m_dirty = true;
        EraseFromNodeIndex(m_byTarget, entry->target, entry);
    }

    template <typename Predicate>
    void killOf(const Node* target, Predicate matches)
    {
        auto it = m_byTarget.find(target);
        if (it == m_byTarget.end())
            return;
        const std::vector<Entry*> list = it->second;   // kill edits the index
        for (Entry* e : list)
            if (matches(e))
                kill(e);
    }

    void killAllOf(const Node* target)
    {
        killOf(target, [](const Entry*) { return true; });
    }

    void killAll()
    {
        for (auto& e : m_entries)
            e->dead = true;
        m_byTarget.clear();
        m_dirty = true;
    }

    // The live entries of target, in the order they were added.
    const std::vector<Entry*>& of(const Node* target) const
    {
        static const std::vector<Entry*> none;
        auto it = m_byTarget.find(target);
        return it == m_byTarget.end() ? none : it->second;
    }

    size_t liveCount() const
    {
        size_t n = 0;
        for (const auto& it : m_byTarget)
            n += it.second.size();
        return n;
    }

    // Every entry, dead ones too until the next sweep.
    size_t size() const { return m_entries.size(); }
    Entry* at(size_t i) const { return m_entries[i].get(); }

    // One pass over the entries there at its start, in order, skipping dead
    // ones and those of inactive nodes; entries added meanwhile wait for the
    // next pass. A step that calls out holds its node first, as a callback may
    // remove it.
    template <typename Step>
    void forEachActive(Step step)
    {
        m_passing = true;
        const size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry* e = m_entries[i].get();
            if (!e->dead && e->target->isActive())
                step(e);
        }
        m_passing = false;
    }

    // Frees the dead entries; dropped(entry) is called for each, after all of
    // them are out of the list. Within a pass it waits for the next sweep, so
    // the pass keeps its places.
    template <typename Dropped>
    void sweep(Dropped dropped)
    {
        if (!m_dirty || m_passing)
            return;
        std::vector<std::unique_ptr<Entry>> dead;
        size_t kept = 0;
        for (auto& e : m_entries) {
            if (e->dead)
                dead.push_back(std::move(e));
            else
                m_entries[kept++].swap(e);   // the slots before e are empty or kept
        }
        m_entries.resize(kept);
        m_dirty = false;
        for (auto& e : dead)
            dropped(*e);
    }

    void sweep()
    {
        sweep([](const Entry&) {});
    }

private:
    std::vector<std::unique_ptr<Entry>> m_entries;
    std::unordered_map<const Node*, std::vector<Entry*>> m_byTarget;
    bool m_dirty = false;
    bool m_passing = false;
};

} // namespace engine
