#pragma once
// Boost.Geometry, the oracle of the polygon tests. GCC 12 finds a false "may be used uninitialized" in its
// rescale policy when it optimises (scripts/run.sh builds the tests at -O3); the warning is silenced
// for Boost's own lines only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/multi/geometries/multi_polygon.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
