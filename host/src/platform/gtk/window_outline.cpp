#include "platform/gtk/window_outline.hpp"

#include <X11/extensions/shape.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// The rounded rectangle as whole pixels: a pixel belongs to it when its centre does, so the
// anti-aliased rim that would blacken is left out rather than kept.
Region rounded_region(int width, int height, const RoundedInset& outline) {
    const int inset = static_cast<int>(std::lround(outline.inset));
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

// A shrink waiting for the page's next drawing. It goes with the window; the view it waits on
// may go first, as the window's child.
struct PendingShrink {
    PendingShrink(GtkWidget* view, int width, int height, ResizeNow resize)
        : view(view), width(width), height(height), resize(resize) {
        g_object_add_weak_pointer(G_OBJECT(view), reinterpret_cast<gpointer*>(&this->view));
    }
    PendingShrink(const PendingShrink&) = delete;
    PendingShrink& operator=(const PendingShrink&) = delete;
    ~PendingShrink() {
        if (view != nullptr) {
            if (drawn != 0)
                g_signal_handler_disconnect(view, drawn);
            g_object_remove_weak_pointer(G_OBJECT(view), reinterpret_cast<gpointer*>(&view));
        }
        if (fallback != 0)
            g_source_remove(fallback);
    }

    GtkWidget* view;
    int width, height;
    ResizeNow resize;
    gulong drawn = 0;
    guint fallback = 0;
};

void finish_shrink(GtkWidget* window) {
    auto* pending = static_cast<PendingShrink*>(g_object_steal_data(G_OBJECT(window), pending_key));
    if (pending == nullptr)
        return;
    const std::unique_ptr<PendingShrink> done(pending);
    ask_for(window, pending->width, pending->height);
    pending->resize(window, pending->width, pending->height);
}

}  // namespace

void resize_within_outline(GtkWidget* window, GtkWidget* view, int width, int height,
                           ResizeNow resize) {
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
    auto* pending = new PendingShrink(view, width, height, resize);
    g_object_set_data_full(G_OBJECT(window), pending_key, pending,
                           [](gpointer data) { delete static_cast<PendingShrink*>(data); });
    // The page lays itself out for the new size as it asks for it, so its next drawing is the
    // smaller card: the shape shrinks while that drawing is painted, so the old drawing is never
    // seen cut to the new shape, and the resize follows. A page that draws nothing more (it had
    // drawn already) still gets its size soon.
    pending->drawn = g_signal_connect_after(
        view, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer window) -> gboolean {
            finish_shrink(GTK_WIDGET(window));
            return FALSE;
        }),
        window);
    gtk_widget_queue_draw(view);
    pending->fallback = g_timeout_add(
        250,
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
    // Tied to the window's life: the screen outlives it and must stop calling it.
    g_signal_connect_object(
        gtk_widget_get_screen(window), "composited-changed",
        G_CALLBACK(+[](GdkScreen*, gpointer widget) { reshape(GTK_WIDGET(widget)); }), window,
        G_CONNECT_DEFAULT);
    reshape(window);
}

}  // namespace tavren::platform::gtk
