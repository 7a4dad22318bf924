/*
 * Stores the 41 glass-family boundary points as a constant table and copies them into the
 * one-based table in the plot framework state. GlassFamilyPoints() hands drawing code a reference
 * to that shared table, so the no-argument GlassFamilyLinePoints() has to run before the table is
 * read. The overload that takes a table fills any caller-supplied table the same way.
 */
#include "views/plot/GlassFamilyPoints.h"

#include "views/plot/PlotFrameworkState.h"

namespace orv {

namespace {

// Runs 1-7, 8-15, 16-20, 21-22, 23-24, 25-27, 28-29, 30-31, 32-33, 34-35, 36-37, 38-39, 40-41.
constexpr GlassFamilyPoint kPoints[41] = {
    {18, 1.995f, false},  {25, 1.77f, false},  {35, 1.615f, false},  {40, 1.565f, false},
    {55, 1.5f, false},    {62, 1.49f, false},  {90, 1.49f, true},    {20, 2.0f, false},
    {26.2f, 1.8f, false}, {35, 1.655f, false}, {40, 1.6f, false},    {45, 1.57f, false},
    {50, 1.55f, false},   {55, 1.54f, false},  {80, 1.54f, true},    {30, 1.74f, false},
    {36, 1.74f, false},   {50, 1.665f, false}, {62, 1.625f, false},  {75, 1.625f, true},
    {26.2f, 1.8f, false}, {50, 1.8f, true},    {20, 1.65f, false},   {33.7f, 1.65f, true},
    {50, 1.6f, false},    {55, 1.6f, false},   {68, 1.49f, true},    {62, 1.44f, false},
    {62, 1.625f, true},   {55, 1.44f, false},  {55, 1.647f, true},   {50, 1.5225f, false},
    {50, 2.0f, true},     {45, 1.545f, false}, {45, 1.57f, true},    {43, 1.582f, false},
    {43, 1.702f, true},   {40, 1.565f, false}, {40, 1.6f, true},     {35, 1.615f, false},
    {35, 1.655f, true},
};

}  // namespace

void GlassFamilyLinePoints(GlassFamilyPointTable& points) {
    // One-based slot i takes kPoints[i - 1] for every slot up to the table's Upper().
    for (int i = 1; i <= GlassFamilyPointTable::Upper(); ++i) points[i] = kPoints[i - 1];
}

// This fills the shared table that GlassFamilyPoints() returns.
void GlassFamilyLinePoints() { GlassFamilyLinePoints(ThePlotFrameworkState().glassFamilyPoints); }

const GlassFamilyPointTable& GlassFamilyPoints() { return ThePlotFrameworkState().glassFamilyPoints; }

}  // namespace orv
