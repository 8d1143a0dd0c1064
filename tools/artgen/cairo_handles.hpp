/*
 * Ties Cairo surfaces and contexts to unique pointers, so the reference a handle owns is dropped
 * when the handle goes.
 */
#pragma once
#include <memory>

#include <cairo.h>

namespace artgen {

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using ContextHandle = std::unique_ptr<cairo_t, ContextRelease>;

}  // namespace artgen
