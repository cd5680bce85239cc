#include "platform/gtk/window_outline.hpp"

#include <X11/extensions/shape.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gtk/glib_ptr.hpp"

namespace tavren::platform::gtk {
namespace {

constexpr const char* outline_key = "tavren-outline";
constexpr const char* face_key = "tavren-outline-face";
constexpr const char* asked_key = "tavren-outline-asked";
constexpr const char* pending_key = "tavren-outline-pending";

using Region = std::unique_ptr<cairo_region_t, FreeWith<cairo_region_destroy>>;

int inset_pixels(const RoundedInset& outline) {
    return static_cast<int>(std::lround(outline.inset));
}

// The rounded rectangle as whole pixels: a pixel belongs to it when its centre does, so the
// anti-aliased rim that would blacken is left out rather than kept.
Region rounded_region(int width, int height, const RoundedInset& outline) {
    const int inset = inset_pixels(outline);
    const int w = width - 2 * inset, h = height - 2 * inset;
    Region region(cairo_region_create());
    if (w <= 0 || h <= 0)
        return region;
    const double r = std::clamp(outline.radius, 0.0, std::min(w, h) / 2.0);
    const int corner_rows = static_cast<int>(std::ceil(r));
    for (int row = 0; row < h; ++row) {
        // Distance of this row's centre from the nearer horizontal edge, inside the corner arc.
        const int from_edge = std::min(row, h - 1 - row);
        int cut = 0;
        if (from_edge < corner_rows) {
            const double dy = r - (from_edge + 0.5);
            cut = static_cast<int>(std::ceil(r - std::sqrt(std::max(0.0, r * r - dy * dy)) - 0.5));
        }
        const cairo_rectangle_int_t span{inset + cut, inset + row, w - 2 * cut, 1};
        if (span.width > 0)
            cairo_region_union_rectangle(region.get(), &span);
    }
    return region;
}

const RoundedInset* outline_of(GtkWidget* window) {
    return static_cast<const RoundedInset*>(g_object_get_data(G_OBJECT(window), outline_key));
}

std::vector<XRectangle> x_rectangles(const cairo_region_t* region) {
    std::vector<XRectangle> rectangles(
        static_cast<std::size_t>(cairo_region_num_rectangles(region)));
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region, static_cast<int>(i), &r);
        rectangles[i] = {static_cast<short>(r.x), static_cast<short>(r.y),
                         static_cast<unsigned short>(r.width),
                         static_cast<unsigned short>(r.height)};
    }
    return rectangles;
}

// The window manager's frame around the window, when the window fills it exactly (no title bar
// or border of the manager's own), so that the frame's shape is the window's; None otherwise.
::Window bare_frame_of(Display* display, ::Window window) {
    ::Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
        return None;
    if (children != nullptr)
        XFree(children);
    if (parent == None || parent == root)
        return None;
    const auto extent = [&](::Window of) {
        ::Window ignored = None;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        XGetGeometry(display, of, &ignored, &x, &y, &width, &height, &border, &depth);
        return std::array<long, 4>{x, y, width, height};
    };
    const auto own = extent(window), frame = extent(parent);
    return own[0] == 0 && own[1] == 0 && own[2] == frame[2] && own[3] == frame[3] ? parent : None;
}

// GDK hands a toplevel's shape to the X server only when it next paints the window, and a
// window waiting for the window manager to resize it does not paint until it has been resized:
// a shrinking window would be resized first and keep its larger shape for a moment. And a
// window manager's frame takes its shape from the window only once it has heard of the change:
// where the window gives up a strip, the frame's own black shows until then. So the server
// gets the shape at once, for the frame first (which clips the window inside it) and then for
// the window: exactly what the manager does on hearing of it.
void shape_x_window_now(GtkWidget* window, const cairo_region_t* region) {
    GdkWindow* surface = gtk_widget_get_window(window);
    if (surface == nullptr || !GDK_IS_X11_WINDOW(surface))
        return;
    auto rectangles = x_rectangles(region);
    Display* display = GDK_WINDOW_XDISPLAY(surface);
    const ::Window own = GDK_WINDOW_XID(surface);
    gdk_x11_display_error_trap_push(gdk_window_get_display(surface));
    for (const ::Window target : {bare_frame_of(display, own), own}) {
        if (target == None)
            continue;
        for (const int kind : {ShapeBounding, ShapeInput})
            XShapeCombineRectangles(display, target, kind, 0, 0, rectangles.data(),
                                    static_cast<int>(rectangles.size()), ShapeSet, YXBanded);
    }
    gdk_x11_display_error_trap_pop_ignored(gdk_window_get_display(surface));
}

void shape_to(GtkWidget* window, int width, int height) {
    const auto* outline = outline_of(window);
    if (outline == nullptr)
        return;
    if (gdk_screen_is_composited(gtk_widget_get_screen(window))) {
        gtk_widget_shape_combine_region(window, nullptr);
        gtk_widget_input_shape_combine_region(window, nullptr);
        return;
    }
    const Region region = rounded_region(width, height, *outline);
    gtk_widget_shape_combine_region(window, region.get());
    gtk_widget_input_shape_combine_region(window, region.get());
    shape_x_window_now(window, region.get());
}

// The window's allocation can still be an earlier, larger size while a smaller one is on its
// way (GTK allocates as it goes): the shape never exceeds the size last asked for, or the
// window's own unpainted margin would show for a frame.
void reshape(GtkWidget* window) {
    int width = gtk_widget_get_allocated_width(window);
    int height = gtk_widget_get_allocated_height(window);
    if (const auto* asked =
            static_cast<const GdkRectangle*>(g_object_get_data(G_OBJECT(window), asked_key))) {
        width = std::min(width, asked->width);
        height = std::min(height, asked->height);
    }
    shape_to(window, width, height);
}

// A shrink waiting for the page's drawing of the smaller card.
struct PendingShrink {
    int width, height;
    ResizeNow resize;
    guint fallback = 0;
    ~PendingShrink() {
        if (fallback != 0)
            g_source_remove(fallback);
    }
};

// The row of the window's painting just below the outline of the size a shrink waits for:
// the face is left off it while the shrink waits (see paint_face), so it holds only what the
// page drew there. A page laid out for that size leaves it clear: it is in the new margin.
int row_below_outline(const PendingShrink& waiting, const RoundedInset& outline) {
    return waiting.height - inset_pixels(outline);
}

// Whether this painting covers that row across the outline, and so tells whether the page
// has drawn the smaller card. A painting of some other part (a blinking caret, a change the
// page made in one box) tells nothing of the row, and must not leave the face off it either:
// where its page is clear there the row would show the window's clear pixels, black without
// a compositing manager, until a painting of the whole width came.
bool painting_spans_row(cairo_t* cr, const PendingShrink& waiting, const RoundedInset& outline) {
    const int inset = inset_pixels(outline);
    const double left = inset, right = waiting.width - inset;
    const double row = row_below_outline(waiting, outline) + 0.5;
    return right > left && cairo_in_clip(cr, left + 0.5, row) &&
           cairo_in_clip(cr, (left + right) / 2, row) && cairo_in_clip(cr, right - 0.5, row);
}

// Under the page, inside the outline: what shows where the page has not drawn yet, as in the
// strip a window that has just grown adds until the page's next frame reaches it. Without it
// that strip shows the clear pixels, which read as black without a compositing manager.
gboolean paint_face(GtkWidget* window, cairo_t* cr, gpointer) {
    const auto* outline = outline_of(window);
    const auto* face = static_cast<const Colour*>(g_object_get_data(G_OBJECT(window), face_key));
    if (outline == nullptr || face == nullptr ||
        gdk_screen_is_composited(gtk_widget_get_screen(window)))
        return FALSE;
    const Region region = rounded_region(gtk_widget_get_allocated_width(window),
                                         gtk_widget_get_allocated_height(window), *outline);
    if (const auto* waiting =
            static_cast<const PendingShrink*>(g_object_get_data(G_OBJECT(window), pending_key));
        waiting != nullptr && painting_spans_row(cr, *waiting, *outline)) {
        const cairo_rectangle_int_t row{0, row_below_outline(*waiting, *outline),
                                        gtk_widget_get_allocated_width(window), 1};
        cairo_region_subtract_rectangle(region.get(), &row);
    }
    gdk_cairo_region(cr, region.get());
    cairo_set_source_rgb(cr, face->red / 255.0, face->green / 255.0, face->blue / 255.0);
    cairo_fill(cr);
    return FALSE;
}

void ask_for(GtkWidget* window, int width, int height) {
    g_object_set_data_full(G_OBJECT(window), asked_key, new GdkRectangle{0, 0, width, height},
                           [](gpointer data) { delete static_cast<GdkRectangle*>(data); });
    reshape(window);
}

void finish_shrink(GtkWidget* window) {
    auto* pending = static_cast<PendingShrink*>(g_object_steal_data(G_OBJECT(window), pending_key));
    if (pending == nullptr)
        return;
    const std::unique_ptr<PendingShrink> done(pending);
    ask_for(window, pending->width, pending->height);
    pending->resize(window, pending->width, pending->height);
}

// After the window has painted while a shrink waits: a painting whose page leaves the row below
// the new size's outline clear is of the smaller card, and the shrink goes ahead now, so the
// smaller shape reaches the X server just ahead of that painting.
gboolean look_at_painting(GtkWidget* window, cairo_t* cr, gpointer) {
    auto* waiting = static_cast<PendingShrink*>(g_object_get_data(G_OBJECT(window), pending_key));
    const auto* outline = outline_of(window);
    if (waiting == nullptr || outline == nullptr)
        return FALSE;
    if (!painting_spans_row(cr, *waiting, *outline)) {
        // A painting of part of the row is likely the page's drawing of the smaller card,
        // limited to what changed: one of the whole window can then tell.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        const double row = row_below_outline(*waiting, *outline) + 0.5;
        if (y1 <= row && row < y2)
            gtk_widget_queue_draw(window);
        return FALSE;
    }
    const int inset = inset_pixels(*outline);
    double left = inset, right = waiting->width - inset;
    double row = row_below_outline(*waiting, *outline), same_row = row;
    cairo_user_to_device(cr, &left, &row);
    cairo_user_to_device(cr, &right, &same_row);
    cairo_surface_t* target = cairo_get_target(cr);
    double dx = 0, dy = 0;
    cairo_surface_get_device_offset(target, &dx, &dy);
    const cairo_rectangle_int_t line{static_cast<int>(std::lround(left + dx)),
                                     static_cast<int>(std::lround(row + dy)),
                                     static_cast<int>(std::lround(right - left)), 1};
    if (line.width <= 0)
        return FALSE;
    cairo_surface_flush(target);
    cairo_surface_t* image = cairo_surface_map_to_image(target, &line);
    bool clear = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
                 cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32;
    const auto* pixels =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    for (int x = 0; clear && pixels != nullptr && x < cairo_image_surface_get_width(image); ++x)
        clear = (pixels[x] >> 24) == 0;
    cairo_surface_unmap_image(target, image);
    if (clear)
        finish_shrink(window);
    return FALSE;
}

}  // namespace

void resize_within_outline(GtkWidget* window, int width, int height, ResizeNow resize) {
    const bool shrinking = width < gtk_widget_get_allocated_width(window) ||
                           height < gtk_widget_get_allocated_height(window);
    if (outline_of(window) == nullptr || !shrinking || !gtk_widget_get_mapped(window) ||
        gdk_screen_is_composited(gtk_widget_get_screen(window))) {
        g_object_set_data(G_OBJECT(window), pending_key, nullptr);
        ask_for(window, width, height);
        resize(window, width, height);
        return;
    }
    if (auto* pending =
            static_cast<PendingShrink*>(g_object_get_data(G_OBJECT(window), pending_key))) {
        pending->width = width;
        pending->height = height;
        return;
    }
    auto* pending = new PendingShrink{width, height, resize};
    g_object_set_data_full(G_OBJECT(window), pending_key, pending,
                           [](gpointer data) { delete static_cast<PendingShrink*>(data); });
    // The page lays itself out for the new size as it asks for it, and its drawing of that
    // reaches the window a while later, however busy the machine: each painting is looked at
    // (look_at_painting) until one shows it. A page that never draws so still gets its size
    // after a while.
    gtk_widget_queue_draw(window);
    pending->fallback = g_timeout_add(
        1000,
        [](gpointer window) -> gboolean {
            if (auto* waiting =
                    static_cast<PendingShrink*>(g_object_get_data(G_OBJECT(window), pending_key)))
                waiting->fallback = 0;
            finish_shrink(GTK_WIDGET(window));
            return G_SOURCE_REMOVE;
        },
        window);
}

void paint_outline_face(GtkWidget* window, Colour face) {
    g_object_set_data_full(G_OBJECT(window), face_key, new Colour(face),
                           [](gpointer data) { delete static_cast<Colour*>(data); });
    gtk_widget_queue_draw(window);
}

void keep_outline_without_compositor(GtkWidget* window, RoundedInset outline) {
    g_object_set_data_full(G_OBJECT(window), outline_key, new RoundedInset(outline),
                           [](gpointer data) { delete static_cast<RoundedInset*>(data); });
    connect(
        window, "size-allocate",
        +[](GtkWidget* widget, GdkRectangle*, gpointer) { reshape(widget); }, nullptr);
    connect(window, "draw", +paint_face, nullptr);
    g_signal_connect_after(window, "draw", G_CALLBACK(look_at_painting), nullptr);
    // Tied to the window's life: the screen outlives it and must stop calling it.
    g_signal_connect_object(
        gtk_widget_get_screen(window), "composited-changed",
        G_CALLBACK(+[](GdkScreen*, gpointer widget) { reshape(GTK_WIDGET(widget)); }), window,
        G_CONNECT_DEFAULT);
    reshape(window);
}

}  // namespace tavren::platform::gtk
