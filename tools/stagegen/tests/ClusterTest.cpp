#include "Cluster.h"

#include <gtest/gtest.h>

namespace {

Piece car(int x, int y, PieceType type, int length)
{
    return {x, y, type, PieceKind::Obstacle, length};
}

Piece fixedCell(int x, int y)
{
    return {x, y, PieceType::Fixed, PieceKind::Obstacle, 1};
}

// The player's car in column 3 above a three-cell car across row 4. That car frees column 3 only at x 0 or
// x 4; a vertical car at (0, 3) bars the way left and a fixed block at (6, 4) the way right, so the vertical car
// has to go first: three moves.
Layout threeMoveStage()
{
    Layout layout(3, 1);
    layout.add(car(2, 4, PieceType::Horizontal, 3));
    layout.add(car(0, 3, PieceType::Vertical, 2));
    layout.add(fixedCell(6, 4));
    layout.add(fixedCell(5, 4));
    return layout;
}

TEST(ClusterTest, DistancesCountSlidesOfAnyLengthUpToThePlayerInTheBottomRow)
{
    const Cluster cluster(threeMoveStage(), 1000);
    ASSERT_EQ(cluster.outcome(), Cluster::Outcome::Solvable);
    EXPECT_EQ(cluster.distance(0), 3);

    const std::vector<HintMove> moves = cluster.shortestSolution(0);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].line, 2u); // the vertical car leaves row 4
    EXPECT_EQ(moves[0].x, 0);
    EXPECT_NE(moves[0].y, 3);
    EXPECT_EQ(moves[1].line, 1u); // the long car slides all the way left
    EXPECT_EQ(moves[1].x, 0);
    EXPECT_EQ(moves[1].y, 4);
    EXPECT_EQ(moves[2].line, 0u); // and the player drives into the bottom row in one slide
    EXPECT_EQ(moves[2].x, 3);
    EXPECT_EQ(moves[2].y, kExitRow);
}

TEST(ClusterTest, TheHardestPositionIsAtTheLargestDistance)
{
    const Cluster cluster(threeMoveStage(), 1000);
    ASSERT_EQ(cluster.outcome(), Cluster::Outcome::Solvable);
    EXPECT_EQ(cluster.distance(cluster.hardestPosition()), cluster.hardest());
    for (size_t position = 0; position < cluster.size(); ++position) {
        EXPECT_LE(cluster.distance(position), cluster.hardest());
    }
    EXPECT_FALSE(cluster.positionsAt(cluster.hardest()).empty());
    EXPECT_TRUE(cluster.positionsAt(cluster.hardest() + 1).empty());
}

TEST(ClusterTest, OutcomesOfBoardsWithoutAWayOutOrTooManyPositions)
{
    Layout walledIn(2, 0);
    walledIn.add(fixedCell(2, 4));
    EXPECT_EQ(Cluster(walledIn, 1000).outcome(), Cluster::Outcome::Unsolvable);
    EXPECT_EQ(Cluster(walledIn, 1000).hardest(), -1);

    Layout open(2, 0);
    open.add(car(0, 0, PieceType::Horizontal, 2));
    open.add(car(5, 0, PieceType::Vertical, 2));
    EXPECT_EQ(Cluster(open, 10).outcome(), Cluster::Outcome::TooLarge);
}

TEST(ClusterTest, APositionOfTheSameClusterAndTheMirrorImageShareTheCanonicalPicture)
{
    const Layout stage = threeMoveStage();
    const Cluster cluster(stage, 1000);
    const BoardPicture picture = cluster.canonicalPicture();

    EXPECT_EQ(Cluster(cluster.layout(cluster.hardestPosition()), 1000).canonicalPicture(), picture);
    EXPECT_EQ(Cluster(stage.mirrored(), 1000).canonicalPicture(), picture);

    Layout other = stage;
    other.remove(stage.pieces().size() - 1); // without the fixed block at (5, 4)
    EXPECT_FALSE(Cluster(other, 1000).canonicalPicture() == picture);
}

TEST(ClusterTest, LayoutsKeepThePlayerFirstAndFixedBlocksLast)
{
    Layout layout(3, 0);
    layout.add(fixedCell(0, 0));
    layout.add(car(4, 4, PieceType::Horizontal, 3));
    layout.add(car(0, 2, PieceType::Vertical, 2));
    ASSERT_EQ(layout.pieces().size(), 4u);
    EXPECT_EQ(layout.line(0, true), "3,0,0,2,2,0");
    EXPECT_EQ(layout.line(1, true), "4,4,1,1,3,1");
    EXPECT_EQ(layout.line(2, false), "0,2,0,1,2");
    EXPECT_EQ(layout.line(3, true), "0,0,2,1,1,3");
    EXPECT_EQ(layout.mirrored().line(1, false), "0,4,1,1,3");
}

} // namespace
