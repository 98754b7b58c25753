#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Items under names that are compared without regard to case, kept in the order in which they were
// first added; looked up through an index, so that even a huge damaged file loads in linear time.
template <typename T>
class NamedList {
public:
    struct Item {
        QString name; // as first added
        T value;
    };

    const T *find(const QString &name) const
    {
        const auto index = m_index.constFind(name.toCaseFolded());
        return index == m_index.cend() ? nullptr : &m_items[*index].value;
    }

    T *find(const QString &name)
    {
        const auto index = m_index.constFind(name.toCaseFolded());
        return index == m_index.cend() ? nullptr : &m_items[*index].value;
    }

    // The item under this name, added at the end (with a default value) when missing.
    T &obtain(const QString &name)
    {
        const QString folded = name.toCaseFolded();
        auto index = m_index.constFind(folded);
        if (index == m_index.cend()) {
            index = m_index.insert(folded, m_items.size());
            m_items.append({name, T()});
        }
        return m_items[*index].value;
    }

    const QList<Item> &items() const { return m_items; }

private:
    QList<Item> m_items;
    QHash<QString, qsizetype> m_index;
};
