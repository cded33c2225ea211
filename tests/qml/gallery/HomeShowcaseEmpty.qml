import QtQuick

// The home page of a fresh installation: no solves, no practice.
HomeShowcase {
    empty: true
}
