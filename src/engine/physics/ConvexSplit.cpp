/*
 * Turns an outline into convex counter-clockwise parts. Split first runs Clean, whose result the
 * later steps rely on: at least three corners, counter-clockwise, no near-duplicate neighbours. An
 * outline that is already convex and small enough is returned whole; otherwise EarClip cuts it
 * into triangles and TryMerge joins them pair by pair until no pair fits. Pieces are held as
 * corner indices until the end, so shared edges are matched by exact integer comparison, not by
 * position.
 */
#include "engine/physics/ConvexSplit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Poly = std::vector<int>;  // corner indices into the cleaned outline, ccw

// Positive when a, b, c turn left at b, negative for a right turn, zero when collinear.
float Cross3(Vector2 a, Vector2 b, Vector2 c) { return Vector2::Cross(b - a, c - b); }

// Tolerance for "turns left" scaled by the edge lengths, so it works at any size.
bool TurnsLeft(Vector2 a, Vector2 b, Vector2 c, float slack) {
    // The cross product grows with both edge lengths, so dividing the slack's effect by them
    // leaves a limit on the sine of the turn angle.
    float scale = (b - a).Magnitude() * (c - b).Magnitude();
    return Cross3(a, b, c) > -slack * scale;
}

// Needs a counter-clockwise triangle; EarClip guarantees it by testing only corners with a
// positive cross product.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Inclusive of the edges: a corner touching the ear's diagonal blocks it.
    float d1 = Vector2::Cross(b - a, p - a);
    float d2 = Vector2::Cross(c - b, p - b);
    float d3 = Vector2::Cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// Each pass removes one corner from the ring, so n corners give at most n - 2 triangles.
std::vector<Poly> EarClip(const std::vector<Vector2>& v) {
    std::vector<Poly> tris;
    std::vector<int> ring(v.size());
    for (size_t i = 0; i < v.size(); ++i) ring[i] = static_cast<int>(i);
    while (ring.size() > 3) {
        const size_t n = ring.size();
        size_t ear = n;
        size_t bestConvex = n;
        float bestCross = 0;
        for (size_t i = 0; i < n && ear == n; ++i) {
            Vector2 a = v[ring[(i + n - 1) % n]], b = v[ring[i]], c = v[ring[(i + 1) % n]];
            float cr = Cross3(a, b, c);
            // A reflex or flat corner cannot be an ear.
            if (cr <= 0) continue;
            if (cr > bestCross) {
                // Recorded before the blocking test, so a fallback corner is known even when every
                // convex corner is blocked.
                bestCross = cr;
                bestConvex = i;
            }
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                int k = ring[j];
                if (k == ring[(i + n - 1) % n] || k == ring[i] || k == ring[(i + 1) % n]) continue;
                Vector2 p = v[k];
                // An outline may visit one position twice under different indices. The inclusive
                // test would let such a twin block the ear, so it is skipped.
                if (p == a || p == b || p == c) continue;
                blocked = InsideTriangle(p, a, b, c);
            }
            if (!blocked) ear = i;
        }
        // A crossing outline can leave no clean ear: cut the sharpest convex
        // corner (or any) so the loop always ends.
        if (ear == n) ear = bestConvex < n ? bestConvex : 0;
        Poly t{ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]};
        // A forced cut may give a flat or clockwise triangle. It is left out, but its corner still
        // leaves the ring.
        if (Cross3(v[t[0]], v[t[1]], v[t[2]]) > 0) tris.push_back(t);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (ring.size() == 3 && Cross3(v[ring[0]], v[ring[1]], v[ring[2]]) > 0) tris.push_back(ring);
    return tris;
}

// Merges `q` into `p` across their shared edge when the result stays convex
// and small enough.
bool TryMerge(const std::vector<Vector2>& v, const Poly& p, const Poly& q, int maxVertices, Poly& out) {
    // The two shared corners are counted in both pieces: two triangles give 3 + 3 - 2 = 4 corners.
    if (static_cast<int>(p.size() + q.size()) - 2 > maxVertices) return false;
    const size_t np = p.size(), nq = q.size();
    for (size_t i = 0; i < np; ++i) {
        int a = p[i], b = p[(i + 1) % np];
        for (size_t j = 0; j < nq; ++j) {
            // Both pieces run counter-clockwise, so their common edge is a to b in one and b to a
            // in the other. With p = {0,1,2} and q = {0,2,3}, a is 2 and b is 0, and the result is
            // {0,1,2,3}.
            if (q[j] != b || q[(j + 1) % nq] != a) continue;
            Poly m;
            m.reserve(np + nq - 2);
            for (size_t k = 0; k < np; ++k) m.push_back(p[(i + 1 + k) % np]);  // b ... a
            for (size_t k = 2; k < nq; ++k) m.push_back(q[(j + k) % nq]);       // after a, before b
            const size_t nm = m.size();
            for (size_t k = 0; k < nm; ++k) {
                // Only the corners at the shared edge's ends gain angle, but all are checked.
                if (!TurnsLeft(v[m[(k + nm - 1) % nm]], v[m[k]], v[m[(k + 1) % nm]], 1e-6f)) return false;
            }
            out = std::move(m);
            return true;
        }
    }
    return false;
}

}  // namespace

float ConvexSplit::SignedArea(std::span<const Vector2> pts) {
    // Summed in double because the products can be large and nearly cancel for a small outline far
    // from the origin. The square (0,0), (1,0), (1,1), (0,1) sums to 2, giving 1.
    double a = 0;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 p = pts[i], q = pts[(i + 1) % n];
        a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return static_cast<float>(a * 0.5);
}

bool ConvexSplit::IsConvex(std::span<const Vector2> pts) {
    const size_t n = pts.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i)
        if (!TurnsLeft(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], 1e-6f)) return false;
    return true;
}

std::vector<Vector2> ConvexSplit::Clean(std::span<const Vector2> points) {
    std::vector<Vector2> v;
    v.reserve(points.size());
    const float weld2 = kWeldDistance * kWeldDistance;
    for (Vector2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (!v.empty() && (p - v.back()).SqrMagnitude() <= weld2) continue;
        v.push_back(p);
    }
    while (v.size() > 1 && (v.front() - v.back()).SqrMagnitude() <= weld2) v.pop_back();
    // Drop collinear corners (and spikes that fold back) until none is left.
    for (bool changed = true; changed && v.size() >= 3;) {
        changed = false;
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
            float scale = std::max((b - a).Magnitude() * (c - b).Magnitude(), 1e-20f);
            // The second test catches a spike: a and c coincide, so b only leads out and back.
            if (std::fabs(Cross3(a, b, c)) <= 1e-7f * scale || (c - a).SqrMagnitude() <= weld2) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // The erase makes n and the neighbour indices stale, and may make another corner
                // collinear, so the scan starts over.
                break;
            }
        }
    }
    if (v.size() < 3) return {};
    float area = SignedArea(v);
    if (std::fabs(area) < kMinArea) return {};
    // EarClip and InsideTriangle depend on counter-clockwise order.
    if (area < 0) std::reverse(v.begin(), v.end());
    return v;
}

std::vector<std::vector<Vector2>> ConvexSplit::Split(std::span<const Vector2> points, int maxVertices) {
    std::vector<std::vector<Vector2>> parts;
    // The pieces start as triangles, so a smaller limit could not be met.
    maxVertices = std::max(maxVertices, 3);
    std::vector<Vector2> v = Clean(points);
    if (v.empty()) return parts;
    if (static_cast<int>(v.size()) <= maxVertices && IsConvex(v)) {
        parts.push_back(std::move(v));
        return parts;
    }
    std::vector<Poly> polys = EarClip(v);
    // Hertel-Mehlhorn: drop diagonals whose removal keeps both sides convex.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < polys.size() && !merged; ++i) {
            for (size_t j = i + 1; j < polys.size() && !merged; ++j) {
                Poly m;
                if (TryMerge(v, polys[i], polys[j], maxVertices, m)) {
                    polys[i] = std::move(m);
                    polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
                    // Ends both loops; the grown piece may now fit one that was refused before, so
                    // all pairs are tried again.
                    merged = true;
                }
            }
        }
    }
    for (const Poly& p : polys) {
        std::vector<Vector2> part;
        part.reserve(p.size());
        for (int k : p) part.push_back(v[static_cast<size_t>(k)]);
        if (SignedArea(part) >= kMinArea) parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace engine
