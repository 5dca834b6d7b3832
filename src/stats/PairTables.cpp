#include "stats/PairTables.h"

#include "core/SharedState.h"
#include "stats/WindowPicks.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int Values = HighestCountedValue + 1;

/// How many drawings of the history window hold each pair of hot numbers, counted in one pass
/// over the drawings: every drawing adds one to each pair of distinct hot numbers it holds. This
/// replaces a scan of every drawing for every pair (up to 4950 pairs × 1000 drawings × 10 picks)
/// by at most 45 additions per drawing.
struct PairCounts
{
    explicit PairCounts(const AppState &s)
    {
        std::array<bool, Values> isHot{};
        for (int i = 0; i <= s.HotNumbersLast && i < s.HotNumbers.rows(); ++i) {
            const int v = s.HotNumbers(i, 0);
            if (v >= 0 && v < Values && !isHot[v]) {
                isHot[v] = true;
                hot.push_back(v);
            }
        }
        std::sort(hot.begin(), hot.end());
        counts.assign(std::size_t(Values) * Values, 0);
        const WindowPicks w(s);
        std::array<int, Limits::MaxPicks> present{};
        for (int r = 0; r < w.rows; ++r) {
            const qint16 *row = w.row(r);
            std::uint64_t seen[2] = {0, 0};
            int n = 0;
            for (int j = 1; j <= w.picks; ++j) {
                const int v = row[j];
                if (v < 0 || v >= Values || !isHot[v])
                    continue;
                const std::uint64_t bit = std::uint64_t(1) << (v & 63);
                if (seen[v >> 6] & bit)
                    continue;
                seen[v >> 6] |= bit;
                present[n++] = v;
            }
            for (int a = 0; a < n; ++a)
                for (int b = a + 1; b < n; ++b)
                    ++counts[index(present[a], present[b])];
        }
    }

    static std::size_t index(int a, int b)
    {
        return a < b ? std::size_t(a) * Values + b : std::size_t(b) * Values + a;
    }
    int count(int low, int high) const { return counts[index(low, high)]; }

    std::vector<int> hot;              // the hot numbers, ascending
    std::vector<std::uint16_t> counts; // drawings per pair; at most 1000
};

} // namespace

void ComputeHotPairs(AppState &s)
{
    s.HotPairsLast = -1;
    struct Pair
    {
        int low;
        int high;
        int count;
    };
    std::vector<Pair> pairs;
    int most = 0;
    if (s.WindowLast > 0) {
        const PairCounts counts(s);
        const std::vector<int> &hot = counts.hot;
        for (std::size_t i = 0; i < hot.size(); ++i)
            for (std::size_t j = i + 1; j < hot.size(); ++j) {
                const int c = counts.count(hot[i], hot[j]);
                if (c >= 2) {
                    pairs.push_back({hot[i], hot[j], c});
                    most = std::max(most, c);
                }
            }
    }
    // The pairs were collected by low, then high number; a counting sort by together-count
    // (descending) keeps that order among equal counts.
    std::vector<int> start(std::size_t(most) + 2, 0);
    for (const Pair &p : pairs)
        ++start[std::size_t(most - p.count) + 1];
    for (std::size_t k = 1; k < start.size(); ++k)
        start[k] += start[k - 1];
    s.HotPairs.Redim(std::max<int>(1, int(pairs.size())), 4);
    for (const Pair &p : pairs) {
        const int at = start[std::size_t(most - p.count)]++;
        s.HotPairs(at, 0) = qint16(p.low);
        s.HotPairs(at, 1) = qint16(p.high);
        s.HotPairs(at, 2) = qint16(p.count);
    }
    s.HotPairsLast = qint16(int(pairs.size()) - 1);
    s.HotPairsStale = 0;
}

void ComputePairedOnce(AppState &s)
{
    s.PairedOnceLast = -1;
    std::vector<std::pair<int, int>> pairs;
    if (s.WindowLast > 0) {
        const PairCounts counts(s);
        const std::vector<int> &hot = counts.hot;
        for (std::size_t i = 0; i < hot.size(); ++i)
            for (std::size_t j = i + 1; j < hot.size(); ++j)
                if (counts.count(hot[i], hot[j]) == 1)
                    pairs.emplace_back(hot[i], hot[j]);
    }
    s.PairedOnce.Redim(std::max<int>(1, int(pairs.size())), 3);
    for (int i = 0; i < int(pairs.size()); ++i) {
        s.PairedOnce(i, 0) = qint16(pairs[i].first);
        s.PairedOnce(i, 1) = qint16(pairs[i].second);
    }
    s.PairedOnceLast = qint16(int(pairs.size()) - 1);
    s.PairedOnceStale = 0;
}
