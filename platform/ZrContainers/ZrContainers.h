// The platform's vectors. at() is bounds-checked (throws std::out_of_range past the end) so a
// missing entry shows up instead of reading garbage.
#pragma once

#include <string>
#include <vector>

template <class T> class CZrVector {
public:
    size_t size() const { return m_v.size(); }
    bool empty() const { return m_v.empty(); }
    T& at(size_t i) { return m_v.at(i); }
    const T& at(size_t i) const { return m_v.at(i); }
    T& operator[](size_t i) { return m_v[i]; }
    const T& operator[](size_t i) const { return m_v[i]; }
    void Add(const T& v) { m_v.push_back(v); }
    void push_back(const T& v) { m_v.push_back(v); }
    void clear() { m_v.clear(); }
    auto begin() { return m_v.begin(); }
    auto end() { return m_v.end(); }
    auto begin() const { return m_v.begin(); }
    auto end() const { return m_v.end(); }
    std::vector<T>& data() { return m_v; }
    const std::vector<T>& data() const { return m_v; }

private:
    std::vector<T> m_v;
};

class CZrVectorString : public CZrVector<std::string> {};
class CZrVectorLong : public CZrVector<long> {};
class CZrVectorDouble : public CZrVector<double> {};
