import QtQuick
import "wheelscroll.js" as WheelScroll

// Placed in a list that stands inside a scrolling page: the wheel scrolls the list while it can
// move that way, and the page (the nearest flickable around the list) once the list is at its end
// or has nothing to scroll, so the pointer resting on a list never stops the page.
WheelHandler {
    id: handler

    // The list it serves; the page is found above it.
    required property Flickable view

    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad

    function _pageOf(item) {
        for (let p = item ? item.parent : null; p; p = p.parent) {
            if (p.flickableDirection !== undefined && p.contentY !== undefined)
                return p
        }
        return null
    }

    function _scroll(flickable, dy) {
        if (!flickable)
            return false
        const next = WheelScroll.scrolledY(flickable.contentY, flickable.originY, flickable.contentHeight,
                                           flickable.height, dy)
        if (next === flickable.contentY)
            return false
        flickable.contentY = next
        return true
    }

    onWheel: event => {
        const dy = WheelScroll.wheelPixels(event.angleDelta.y, event.pixelDelta.y)
        if (dy === 0)
            return
        if (!handler._scroll(handler.view, dy))
            handler._scroll(handler._pageOf(handler.view), dy)
    }
}
