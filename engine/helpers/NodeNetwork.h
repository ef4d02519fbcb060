// The node network: nodes picked where a force field is bright, each linked
// to its nearest neighbours; drawn by a liner (the links) and a noder (the
// nodes) that the effect chooses. The network lives on the effect's stack for
// one Apply.
#pragma once

#include <vector>

#include "imaging/Progress.h"
#include "platform/sys/WinTypes.h"

class CDC;
class CPsOp;

// A node: the field's value there and its position in field pixels.
struct CFFPnt {
    int m_iValue = 0;
    POINT m_Pos;
};

// A link between two nodes (indices into the node list; -1 when empty).
struct CConnex {
    int m_iNode1 = -1;
    int m_iNode2 = -1;
};

// Draws all links.
class CLinerFunc {
public:
    virtual ~CLinerFunc() = default;
    virtual void Draw(CDC* dc, CPsOp* ps, const std::vector<CConnex>& links, const std::vector<CFFPnt>& nodes,
                      int scale) = 0;
};

// Draws one node at a time, between BeginDraw and EndDraw.
class CNoderFunc {
public:
    virtual ~CNoderFunc() = default;
    virtual void Draw(CDC* dc, CPsOp* ps, const CFFPnt& node) = 0;
    // Saves the DC's state and keeps its id.
    virtual void BeginDraw(CDC* dc);
    // Restores the state saved by BeginDraw, if any, and forgets it.
    virtual void EndDraw(CDC* dc);

protected:
    int m_iSavedDC = 0;
    int m_iScale = 1;
};

constexpr int kCircularNetworkGrid = 3;

struct CNodeNetworkParams {
    const BYTE* pField = nullptr;
    SIZE size;
    int iThreshold = 127;        // nodes lie where the field is above it; 0..255, else 127
    double dAreaPcent = 12.5;    // jitter of the candidates, percent of the diagonal; 0..25, else 12.5
    unsigned uNodeTarget = 377;  // 5..749, else 377
    unsigned uLinksPerNode = 3;  // 2..8, else 3
    int iGridType = kCircularNetworkGrid;  // 3 rings about the centre, anything else square tiles
    CLinerFunc* pLiner = nullptr;
    CNoderFunc* pNoder = nullptr;
    ProgressValue* pProgress = nullptr;
    // Status texts: [0] drawing the links, [1] drawing the nodes, [2] linking.
    const char* szStatus[3] = {nullptr, nullptr, nullptr};
};

// The parameters with every value outside its range replaced by its default.
CNodeNetworkParams ClampNodeNetworkParams(const CNodeNetworkParams& params);

// The parameters of a network on rings about the centre over the field,
// candidates jittered by 1 percent of the diagonal, with the threshold
// from the field's histogram: its middle level where two or more levels
// each hold over 5 percent of the pixels, else the level above which
// areaPcent percent of them lie. Drawers and texts are the caller's.
CNodeNetworkParams MakeRingNetworkParams(const BYTE* field, const SIZE& size, unsigned areaPcent, unsigned nodes,
                                         unsigned linksPerNode, ProgressValue* progress);

class CNodeNetwork {
public:
    static constexpr int kMaxLinks = 500;
    // A ring or column stops taking nodes once the node just added has an
    // index above this.
    static constexpr int kNodeIndexLimit = 750;

    // Places the nodes and links them.
    explicit CNodeNetwork(const CNodeNetworkParams& params);

    // The links with the liner, then (unless stopped) every node with the
    // noder. Positions are field pixels; scale is handed to the liner.
    void Draw(CDC* dc, CPsOp* ps, int scale) const;

    const std::vector<CFFPnt>& GetNodes() const { return m_Nodes; }
    const std::vector<CConnex>& GetLinks() const { return m_Links; }
    // Links are shorter than this.
    int GetMaxLinkLength() const { return m_iMaxLinkLength; }

private:
    void PlaceOnRings(const CNodeNetworkParams& params, int jitter);
    void PlaceOnSquares(const CNodeNetworkParams& params, int jitter);
    // Jitters the candidate and keeps it as a node where the field is above
    // the threshold; true when it was kept.
    bool TryCandidate(POINT candidate, const CNodeNetworkParams& params, int jitter, int threshold);
    bool IsNodeLimitPassed() const { return static_cast<int>(m_Nodes.size()) - 1 > kNodeIndexLimit; }
    void Link();
    void AddLink(int a, int b);
    int FindNearest(int node) const;
    bool AreLinked(int a, int b) const;

    CLinerFunc* m_pLiner = nullptr;
    CNoderFunc* m_pNoder = nullptr;
    int m_iMaxLinkLength = 0;
    ProgressValue* m_pProgress = nullptr;
    unsigned m_uLinksPerNode = 3;
    int m_iGridType = kCircularNetworkGrid;
    std::vector<CFFPnt> m_Nodes;
    std::vector<CConnex> m_Links;
    // While linking: each node's link count and the nodes it is linked
    // with (m_uLinksPerNode slots per node).
    std::vector<unsigned> m_Counts;
    std::vector<int> m_Neighbours;
    const char* m_szStatus[3] = {nullptr, nullptr, nullptr};
};
