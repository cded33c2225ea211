import QtQuick
import QtTest
import Varnholt

TestCase {
    name: "Smoke"
    function test_moduleLoads() { verify(true) }
}
