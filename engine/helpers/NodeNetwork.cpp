/*
 * Builds a network of nodes and links from a force field and hands it to a liner and a noder for
 * drawing. The constructor replaces out-of-range parameters and places nodes on a circular or
 * square grid wherever the field value exceeds a threshold. It then links each node to its nearest
 * neighbours that still have free slots. Draw runs the liner over all links, then the noder over
 * every node between BeginDraw and EndDraw. Link counts and neighbour slots exist only while
 * linking. Progress runs 20..80 for linking and 80..100 for drawing, and each stage stops early
 * when bAbort is raised.
 */
#include "engine/helpers/NodeNetwork.h"

#include <cmath>
#include <cstdlib>

#include "engine/helpers/ForceField.h"
#include "engine/helpers/Grids.h"
#include "engine/helpers/Points.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"
#include "platform/gdi/DC.h"

namespace {

// The circular placement adapts its grid and threshold for at most this many
// rounds.
constexpr int kMaxPlacementRounds = 150;
// The nearest-node search starts from this distance.
constexpr int kFarAway = 64000;

}  // namespace

void CNoderFunc::BeginDraw(CDC* dc)
{
    // SaveDC gives 0 on failure, which EndDraw treats as nothing to restore.
    if (dc)
        m_iSavedDC = dc->SaveDC();
}

void CNoderFunc::EndDraw(CDC* dc)
{
    if (dc && m_iSavedDC != 0)
        dc->RestoreDC(m_iSavedDC);
    // Reset so that a second EndDraw does not restore again.
    m_iSavedDC = 0;
}

// Out-of-range values are replaced by defaults, not pulled to the nearest bound: a threshold of
// 300 becomes 127, not 255. The negated area test also sends NaN to the default.
CNodeNetworkParams ClampNodeNetworkParams(const CNodeNetworkParams& params)
{
    CNodeNetworkParams p = params;
    if (p.iThreshold < 0 || p.iThreshold > 255)
        p.iThreshold = 127;
    if (!(p.dAreaPcent >= 0.0 && p.dAreaPcent <= 25.0))
        p.dAreaPcent = 12.5;
    if (p.uNodeTarget < 5 || p.uNodeTarget > 749)
        p.uNodeTarget = 377;
    if (p.uLinksPerNode < 2 || p.uLinksPerNode > 8)
        p.uLinksPerNode = 3;
    return p;
}

CNodeNetwork::CNodeNetwork(const CNodeNetworkParams& params)
{
    const CNodeNetworkParams p = ClampNodeNetworkParams(params);
    m_pLiner = p.pLiner;
    m_pNoder = p.pNoder;
    m_pProgress = p.pProgress;
    m_uLinksPerNode = p.uLinksPerNode;
    m_iGridType = p.iGridType;
    for (int i = 0; i < 3; ++i)
        m_szStatus[i] = p.szStatus[i];
    // Without a field or with an empty size, the network has no nodes and no links, so Draw has
    // nothing to pass on.
    if (!p.pField || p.size.cx <= 0 || p.size.cy <= 0) {
        gLogger.Log(1, "CNodeNetwork: no force field (%d x %d)\n", p.size.cx, p.size.cy);
        return;
    }
    // Jitter radius in pixels: a 300 x 400 field (diagonal 500) at 12.5 percent gives 62.
    const int jitter = TruncToInt(DiagonalLength(p.size) * p.dAreaPcent / 100.0);
    if (m_iGridType == kCircularNetworkGrid)
        PlaceOnRings(p, jitter);
    else
        PlaceOnSquares(p, jitter);
    Link();
}

bool CNodeNetwork::TryCandidate(POINT candidate, const CNodeNetworkParams& params, int jitter, int threshold)
{
    const SIZE& size = params.size;
    // The grid point is tested before jittering, so points outside the field are dropped rather
    // than pulled in.
    if (candidate.x < 0 || candidate.y < 0 || candidate.x >= size.cx || candidate.y >= size.cy)
        return false;
    JitterPointWithin(&candidate, jitter, &size);
    const int value = params.pField[static_cast<size_t>(candidate.y) * size.cx + candidate.x];
    // Only values strictly above the threshold make a node. The node keeps the jittered position
    // and the value found there.
    if (value <= threshold)
        return false;
    CFFPnt node;
    node.m_iValue = value;
    node.m_Pos = candidate;
    m_Nodes.push_back(node);
    return true;
}

// Each round starts from a fresh grid and an empty node list, so only the last round's nodes
// remain. After 150 rounds the last result stands, whatever its count.
void CNodeNetwork::PlaceOnRings(const CNodeNetworkParams& params, int jitter)
{
    // Each round that misses the target by more than 10 percent thins or
    // thickens the grid and moves the threshold the other way.
    const unsigned target = params.uNodeTarget;
    int density = static_cast<int>(target);
    int threshold = params.iThreshold;
    for (int round = 0; round < kMaxPlacementRounds; ++round) {
        const CCircGrid grid(params.size, density);
        m_Nodes.clear();
        for (unsigned ring = 0; ring < grid.GetNumRings(); ++ring) {
            const unsigned count = grid.GetNodesInRing(ring);
            for (unsigned i = 0; i < count; ++i) {
                // The node limit ends the current ring only; the next ring still tries its points.
                if (TryCandidate(grid.GetNodeCenter(ring, i), params, jitter, threshold) && IsNodeLimitPassed())
                    break;
            }
        }
        // Links may be no longer than the cell size of the grid that placed the nodes.
        m_iMaxLinkLength = TruncToInt(grid.GetCellSize());
        const unsigned placed = static_cast<unsigned>(m_Nodes.size());
        // With target 377 the accepted band is 339..414 nodes. Integer percentages leave small
        // values fixed: a threshold below 25 does not rise (24 * 104 / 100 = 24).
        if (placed > target * 110 / 100) {
            density = density * 96 / 100;
            if (threshold < 255)
                threshold = threshold * 104 / 100;
        } else if (placed < target * 90 / 100) {
            density = density * 104 / 100;
            if (threshold > 0)
                threshold = threshold * 96 / 100;
        } else {
            break;
        }
    }
}

void CNodeNetwork::PlaceOnSquares(const CNodeNetworkParams& params, int jitter)
{
    // A single pass: the node count is whatever this grid and the threshold give, with no
    // adjustment.
    const CSquareGrid grid(params.size, static_cast<int>(params.uNodeTarget));
    for (unsigned i = 0; i < grid.GetNumXTiles(); ++i) {
        for (unsigned j = 0; j < grid.GetNumYTiles(); ++j) {
            const POINT centre = grid.GetCellCenterPoint(static_cast<int>(i), static_cast<int>(j));
            if (TryCandidate(centre, params, jitter, params.iThreshold) && IsNodeLimitPassed())
                break;
        }
        if (bAbort)
            break;
    }
    // Ten percent over the cell size, so a node can reach one slightly more than a cell away.
    m_iMaxLinkLength = TruncToInt(grid.GetCellSize() * 1.1);
}

// Links are made greedily in node order. Each node takes its nearest free, not yet linked
// neighbours until it holds m_uLinksPerNode links, counting those it already got from earlier
// nodes.
void CNodeNetwork::Link()
{
    const int nodes = static_cast<int>(m_Nodes.size());
    const unsigned limit = m_uLinksPerNode;
    m_Counts.assign(m_Nodes.size(), 0);
    // Each node owns limit neighbour slots, filled in order; -1 marks an empty slot.
    m_Neighbours.assign(m_Nodes.size() * limit, -1);
    for (int i = 0; i < nodes; ++i) {
        if (m_Counts[i] >= limit)
            continue;
        const unsigned missing = limit - m_Counts[i];
        for (unsigned attempt = 0; attempt < missing; ++attempt) {
            const int k = FindNearest(i);
            if (k < 0)
                break;  // nothing changed, so no later attempt finds one either
            AddLink(i, k);
            if (m_Counts[i] >= limit)
                break;
        }
        // Once kMaxLinks links exist, linking stops and later nodes keep fewer links.
        if (static_cast<int>(m_Links.size()) >= kMaxLinks || bAbort)
            break;
        // nodes is at least 1 inside the loop, so the division is defined.
        SetPercent(m_pProgress, 20, 80, i * 100 / nodes, m_szStatus[2]);
    }
    // The tables are needed only while linking and are emptied here.
    m_Counts.clear();
    m_Neighbours.clear();
}

// Both nodes must have a free slot. Link calls this only for a node below the limit, and
// FindNearest returns only such nodes.
void CNodeNetwork::AddLink(int a, int b)
{
    const unsigned limit = m_uLinksPerNode;
    m_Neighbours[static_cast<size_t>(a) * limit + m_Counts[a]++] = b;
    m_Neighbours[static_cast<size_t>(b) * limit + m_Counts[b]++] = a;
    CConnex link;
    link.m_iNode1 = a;
    link.m_iNode2 = b;
    m_Links.push_back(link);
}

bool CNodeNetwork::AreLinked(int a, int b) const
{
    const int* neighbours = &m_Neighbours[static_cast<size_t>(a) * m_uLinksPerNode];
    for (unsigned i = 0; i < m_Counts[a]; ++i)
        if (neighbours[i] == b)
            return true;
    return false;
}

int CNodeNetwork::FindNearest(int node) const
{
    // The first of equally near nodes wins; nodes on the same point (d = 0)
    // are never linked.
    const POINT from = m_Nodes[static_cast<size_t>(node)].m_Pos;
    const int maxLength = m_iMaxLinkLength;
    int best = kFarAway;
    int found = -1;
    for (int n = 0; n < static_cast<int>(m_Nodes.size()); ++n) {
        if (n == node || m_Counts[n] >= m_uLinksPerNode)
            continue;
        const POINT to = m_Nodes[static_cast<size_t>(n)].m_Pos;
        const int dx = std::abs(from.x - to.x);
        const int dy = std::abs(from.y - to.y);
        // A cheap per-axis test first: if either axis alone exceeds the limit or the best so far,
        // the straight distance does too.
        if (dx > maxLength || dy > maxLength || dx > best || dy > best)
            continue;
        // The distance is truncated: with maxLength 40, a node 40 or 40.9 away is rejected by the
        // strict test below.
        const int d = TruncToInt(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
        if (d > 0 && d < maxLength && d < best && !AreLinked(node, n)) {
            best = d;
            found = n;
        }
    }
    return found;
}

// The liner runs before the noder, so node shapes cover the link ends. An abort after the liner
// skips the nodes.
void CNodeNetwork::Draw(CDC* dc, CPsOp* ps, int scale) const
{
    if (!dc)
        return;
    if (m_pLiner) {
        SetPercent(m_pProgress, 80, 90, 85, m_szStatus[0]);
        m_pLiner->Draw(dc, ps, m_Links, m_Nodes, scale);
    }
    if (bAbort || !m_pNoder)
        return;
    m_pNoder->BeginDraw(dc);
    const int nodes = static_cast<int>(m_Nodes.size());
    for (int i = 0; i < nodes && !bAbort; ++i) {
        m_pNoder->Draw(dc, ps, m_Nodes[static_cast<size_t>(i)]);
        // The loop runs only when nodes is above 0, so the division is defined.
        SetPercent(m_pProgress, 90, 100, i * 100 / nodes, m_szStatus[1]);
    }
    m_pNoder->EndDraw(dc);
}

// The threshold is the histogram's mid level when GetHistogramMidLevel finds one, else
// GetTopPercentLevel for areaPcent. Jitter is fixed at 1 percent of the diagonal and the grid is
// circular. No liner, noder or status texts are set.
CNodeNetworkParams MakeRingNetworkParams(const BYTE* field, const SIZE& size, unsigned areaPcent, unsigned nodes,
                                         unsigned linksPerNode, ProgressValue* progress)
{
    unsigned histogram[256];
    MakeForceFieldHistogram(histogram, field, &size);
    int threshold = 128;
    if (!GetHistogramMidLevel(&threshold, histogram))
        threshold = GetTopPercentLevel(areaPcent, histogram);
    CNodeNetworkParams params;
    params.pField = field;
    params.size = size;
    params.iThreshold = threshold;
    params.dAreaPcent = 1.0;
    params.uNodeTarget = nodes;
    params.uLinksPerNode = linksPerNode;
    params.iGridType = kCircularNetworkGrid;
    params.pProgress = progress;
    return params;
}
