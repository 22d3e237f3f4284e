#pragma once
// The one source of chance of a run, and the journal of what the run did: a seed replays the
// same run, and a failure shows the steps that led to it.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace randomuse {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    // 0 .. n-1; n must be positive.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool Percent(int percent) { return Below(100) < percent; }

    template <typename T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }

    // 0 .. 6 characters: Latin and Japanese, a comma (the roster's separator) and a character
    // that CP932 cannot hold, which the boxes must refuse.
    QString Text()
    {
        static const QString alphabet = QStringLiteral("AbC 山田①ー,€");
        QString text;
        for (int n = Below(7); n > 0; --n)
            text += alphabet[Below(static_cast<int>(alphabet.size()))];
        return text;
    }

private:
    std::mt19937_64 engine_;
};

// The last lines of the run, numbered by the action they belong to.
class Journal {
public:
    static constexpr std::size_t Kept = 40;

    void StartAction(long long index, std::string what)
    {
        action_ = index;
        Add(std::move(what));
    }

    void Add(std::string line)
    {
        lines_.push_back("#" + std::to_string(action_) + " " + std::move(line));
        if (lines_.size() > Kept)
            lines_.pop_front();
    }

    std::string Tail() const
    {
        std::string text;
        for (const std::string& line : lines_)
            text += "  " + line + "\n";
        return text;
    }

private:
    long long action_ = 0;
    std::deque<std::string> lines_;
};

}  // namespace randomuse
