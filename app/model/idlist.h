#ifndef IDLIST_H
#define IDLIST_H

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <vector>

// Operations shared by every owned list of the model: elements are held as
// std::vector<std::unique_ptr<T>> and identified by T::Id().
namespace IdList {

// Marks an id that refers to nothing ("no cycle", "no group").
constexpr quint32 NoId = 4294967295u;

template <class T>
T* Find(const std::vector<std::unique_ptr<T>>& list, quint32 id)
{
    const auto it = std::find_if(list.begin(), list.end(),
                                 [id](const std::unique_ptr<T>& element) { return element->Id() == id; });
    return it == list.end() ? nullptr : it->get();
}

template <class T>
bool Contains(const std::vector<std::unique_ptr<T>>& list, quint32 id)
{
    return Find(list, id) != nullptr;
}

// Removes the element with the id; false when there is none.
template <class T>
bool Remove(std::vector<std::unique_ptr<T>>& list, quint32 id)
{
    const auto it = std::find_if(list.begin(), list.end(),
                                 [id](const std::unique_ptr<T>& element) { return element->Id() == id; });
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

template <class T>
QList<quint32> Ids(const std::vector<std::unique_ptr<T>>& list)
{
    QList<quint32> ids;
    ids.reserve(static_cast<qsizetype>(list.size()));
    for (const auto& element : list)
        ids.append(element->Id());
    return ids;
}

// The lowest id from `low` that no element holds. The search ends at `high`,
// which is returned when every id below it is taken (the list window then
// reports that id as existing).
template <class T>
quint32 LowestFree(const std::vector<std::unique_ptr<T>>& list, quint32 low, quint32 high)
{
    std::vector<quint32> used;
    used.reserve(list.size());
    for (const auto& element : list)
        used.push_back(element->Id());
    std::sort(used.begin(), used.end());
    quint32 candidate = low;
    for (quint32 id : used) {
        if (candidate >= high)
            break;
        if (id == candidate)
            ++candidate;
        else if (id > candidate)
            break;
    }
    return std::min(candidate, high);
}

// Deep copy of a list; every copy is handed to `adopt` (which sets its owner).
template <class T, class Adopt>
std::vector<std::unique_ptr<T>> DeepCopy(const std::vector<std::unique_ptr<T>>& list, Adopt adopt)
{
    std::vector<std::unique_ptr<T>> copy;
    copy.reserve(list.size());
    for (const auto& element : list) {
        copy.push_back(std::make_unique<T>(*element));
        adopt(*copy.back());
    }
    return copy;
}

// Element-wise equality of two lists.
template <class T>
bool Equal(const std::vector<std::unique_ptr<T>>& a, const std::vector<std::unique_ptr<T>>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const std::unique_ptr<T>& x, const std::unique_ptr<T>& y) { return *x == *y; });
}

} // namespace IdList

#endif // IDLIST_H
