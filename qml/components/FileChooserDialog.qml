import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Varnholt

// The file dialog of the application, drawn in its own window so it behaves the same on every
// desktop: the cursor starts in the name field, a typed name, relative path or absolute path
// lands against the shown folder, Enter confirms, a missing suffix comes from the chosen filter,
// and replacing a file asks first. `accepted` carries the choice in `selectedFile`, a file URL.
Dialog {
    id: chooser

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 640, 640)
    height: Math.min(parent ? parent.height - 48 : 480, 480)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 16
    topPadding: 4

    property var theme
    // Save: the name may be new, an existing file is replaced after asking. Open: it must exist.
    property bool saveMode: false
    // Qt's filter form: "Label (*.a *.b)".
    property var nameFilters: [qsTr("All Files (*)")]
    property int selectedNameFilterIndex: 0
    property url currentFolder: LocalFiles.homeFolder()
    property url selectedFile
    // The name the field offers when the dialog opens (a project saved before keeps its name).
    property string suggestedName: ""
    property string acceptLabel: chooser.saveMode ? qsTr("Save") : qsTr("Open")

    // Why the typed name cannot be taken in the shown folder with the chosen filter; shown above
    // the buttons until any of the three changes.
    property string _error: ""
    property url _replaceCandidate
    property string _replaceName: ""

    readonly property var _patterns: chooser._filterPatterns(chooser.nameFilters[chooser.selectedNameFilterIndex])

    function _color(token, fallback) {
        return chooser.theme ? chooser.theme[token] : fallback
    }

    // "Varnholt Project (*.varnholtproj)" → ["*.varnholtproj"]; a filter without brackets lists all.
    function _filterPatterns(filter) {
        const match = /\(([^)]*)\)/.exec(String(filter || ""))
        const patterns = match ? match[1].trim().split(/\s+/).filter(p => p !== "") : []
        return patterns.length > 0 ? patterns : ["*"]
    }

    // The suffix a bare name gets: the chosen filter's, when it names exactly one ("*.json").
    function _defaultSuffix() {
        const p = chooser._patterns
        return p.length === 1 && /^\*\.[^*?\[\]]+$/.test(p[0]) ? p[0].substring(1) : ""
    }

    function _hasSuffix(name) {
        return String(name).lastIndexOf(".") > 0
    }

    // The name in the field stays: it names the file wherever the user goes to put it.
    function _enterFolder(url) {
        chooser.currentFolder = url
        fileList.currentIndex = -1
        nameField.forceActiveFocus()
    }

    // Enter, the accept button and a double click all come here.
    function commit() {
        const typed = nameField.text.trim()
        if (typed === "")
            return
        let target = LocalFiles.resolve(chooser.currentFolder, typed)
        if (target.isDir) {
            // The typed text was the way there, not a file's name.
            nameField.text = ""
            chooser._enterFolder(target.url)
            return
        }
        const suffix = chooser._defaultSuffix()
        if (suffix !== "" && !chooser._hasSuffix(target.name)) {
            const withSuffix = LocalFiles.resolve(chooser.currentFolder, typed + suffix)
            if (chooser.saveMode || withSuffix.exists)
                target = withSuffix
        }
        if (!target.folderExists) {
            chooser._error = qsTr("The folder of \"%1\" does not exist.").arg(typed)
            return
        }
        if (!chooser.saveMode) {
            if (!target.exists || target.isDir) {
                chooser._error = qsTr("\"%1\" does not exist.").arg(typed)
                return
            }
            chooser._finish(target.url)
            return
        }
        if (target.isDir) {
            chooser._error = qsTr("\"%1\" is a folder.").arg(target.name)
            return
        }
        if (target.exists) {
            chooser._replaceCandidate = target.url
            chooser._replaceName = target.name
            replaceDialog.open()
            return
        }
        chooser._finish(target.url)
    }

    function _finish(url) {
        chooser.selectedFile = url
        chooser.currentFolder = LocalFiles.parentFolder(url)
        chooser.accept()
    }

    onCurrentFolderChanged: chooser._error = ""
    onSelectedNameFilterIndexChanged: chooser._error = ""
    onAboutToShow: {
        nameField.text = chooser.suggestedName
        nameField.selectAll()
        chooser._error = ""
        fileList.currentIndex = -1
    }
    onOpened: {
        // Measured when shown: the layouts of a closed dialog keep the sizes its texts had before.
        LayoutMeasure.measureAgain(chooser)
        nameField.forceActiveFocus()
    }

    background: Rectangle {
        radius: chooser.theme ? chooser.theme.radiusMd : 12
        color: chooser._color("surface", "#1C2128")
        border.width: 1
        border.color: chooser._color("stroke", "#30363D")
    }

    header: Text {
        text: chooser.title
        padding: 16
        bottomPadding: 4
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: chooser._color("text", "#F0F6FC")
    }

    // The list follows `currentFolder` through this binding alone: an assignment to `folder`
    // would end it, and the list would stay where it was while the path line moves on.
    FolderListModel {
        id: folderModel

        folder: chooser.currentFolder
        nameFilters: chooser._patterns
        caseSensitive: false
        showDirsFirst: true
        showDotAndDotDot: false
        sortCaseSensitive: false
    }

    contentItem: ColumnLayout {
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            SecondaryButton {
                id: upButton
                objectName: "upButton"

                Layout.preferredWidth: 40
                theme: chooser.theme
                text: "↑"
                focusPolicy: Qt.NoFocus
                onClicked: chooser._enterFolder(LocalFiles.parentFolder(chooser.currentFolder))

                ThemedToolTip {
                    theme: chooser.theme
                    visible: upButton.hovered
                    text: qsTr("Up one folder")
                }
            }

            SecondaryButton {
                id: homeButton
                objectName: "homeButton"

                Layout.preferredWidth: 40
                theme: chooser.theme
                iconName: "home"
                focusPolicy: Qt.NoFocus
                onClicked: chooser._enterFolder(LocalFiles.homeFolder())

                ThemedToolTip {
                    theme: chooser.theme
                    visible: homeButton.hovered
                    text: qsTr("Home folder")
                }
            }

            Text {
                objectName: "folderPath"

                Layout.fillWidth: true
                text: LocalFiles.displayPath(chooser.currentFolder)
                elide: Text.ElideLeft
                font.pixelSize: 13
                color: chooser._color("textMuted", "#8B949E")
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: chooser.theme ? chooser.theme.radiusSm : 8
            color: chooser._color("bg2", "#161B22")
            border.width: 1
            border.color: chooser._color("strokeLight", "#21262D")

            ListView {
                id: fileList
                objectName: "fileList"

                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: folderModel
                currentIndex: -1
                boundsBehavior: Flickable.StopAtBounds
                keyNavigationEnabled: true
                ScrollBar.vertical: ScrollBar {}

                Keys.onReturnPressed: fileList._activate(fileList.currentIndex)
                Keys.onEnterPressed: fileList._activate(fileList.currentIndex)
                Keys.onUpPressed: event => {
                    if (fileList.currentIndex <= 0)
                        nameField.forceActiveFocus()
                    else
                        fileList.decrementCurrentIndex()
                }

                onCurrentIndexChanged: {
                    if (fileList.currentIndex < 0 || !fileList.activeFocus)
                        return
                    if (!folderModel.isFolder(fileList.currentIndex))
                        nameField.text = folderModel.get(fileList.currentIndex, "fileName")
                }

                function _activate(index) {
                    if (index < 0 || index >= folderModel.count)
                        return
                    if (folderModel.isFolder(index)) {
                        chooser._enterFolder(folderModel.get(index, "fileUrl"))
                        return
                    }
                    nameField.text = folderModel.get(index, "fileName")
                    chooser.commit()
                }

                delegate: Rectangle {
                    id: entry

                    required property int index
                    required property string fileName
                    required property bool fileIsDir

                    width: ListView.view.width
                    height: 30
                    color: ListView.isCurrentItem ? chooser._color("surfaceHover", "#30363D")
                         : entryArea.containsMouse ? chooser._color("surface2", "#21262D") : "transparent"

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        spacing: 8

                        Icon {
                            name: entry.fileIsDir ? "folder-open" : "file-text"
                            size: 16
                            color: entry.fileIsDir ? chooser._color("accent", "#3FB950") : chooser._color("textMuted", "#8B949E")
                        }

                        Text {
                            Layout.fillWidth: true
                            text: entry.fileName
                            elide: Text.ElideMiddle
                            font.pixelSize: 13
                            color: chooser._color("text", "#F0F6FC")
                        }
                    }

                    MouseArea {
                        id: entryArea

                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            fileList.currentIndex = entry.index
                            if (!entry.fileIsDir)
                                nameField.text = entry.fileName
                        }
                        onDoubleClicked: fileList._activate(entry.index)
                    }
                }

                Text {
                    anchors.centerIn: parent
                    visible: folderModel.status === FolderListModel.Ready && folderModel.count === 0
                    text: qsTr("No matching files in this folder")
                    font.pixelSize: 13
                    color: chooser._color("textFaint", "#6E7681")
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            TextField {
                id: nameField
                objectName: "nameField"

                Layout.fillWidth: true
                placeholderText: chooser.saveMode ? qsTr("File name, or a path") : qsTr("File name, or a path to open")
                selectByMouse: true
                font.pixelSize: 13
                color: chooser._color("text", "#F0F6FC")
                placeholderTextColor: chooser._color("textFaint", "#6E7681")
                background: Rectangle {
                    implicitHeight: 34
                    radius: chooser.theme ? chooser.theme.radiusSm : 8
                    color: chooser._color("surface2", "#21262D")
                    border.width: 1
                    border.color: chooser._error !== "" ? chooser._color("danger", "#F85149")
                                : nameField.activeFocus ? chooser._color("strokeFocus", "#58A6FF")
                                : chooser._color("stroke", "#30363D")
                }

                onTextEdited: chooser._error = ""
                onAccepted: chooser.commit()
                Keys.onDownPressed: {
                    if (folderModel.count > 0) {
                        fileList.forceActiveFocus()
                        fileList.currentIndex = Math.max(0, fileList.currentIndex)
                    }
                }
            }

            ComboBox {
                id: filterBox
                objectName: "filterBox"

                // Wide enough for the longest filter (a translated "Varnholt Project (*.varnholtproj)"),
                // never more than half the row: the name field keeps the rest. Read through the
                // metrics' font, so that a change of the font measures again.
                readonly property real _longestFilter: filterMetrics.font.pixelSize > 0
                                                       ? Math.max(0, ...chooser.nameFilters.map(f => filterMetrics.advanceWidth(f))) : 0

                // Fixed room beside the text, known when the dialog is made (a width that changes
                // later, like the indicator's own, may reach a hidden dialog's layout too late).
                readonly property int _indicatorWidth: 10

                Layout.preferredWidth: Math.max(250, Math.min(Math.ceil(filterBox._longestFilter) + 10 + filterBox._indicatorWidth + 8 + 1,
                                                              (chooser.availableWidth - 8) / 2))
                implicitHeight: 34
                // The text's own padding leaves the indicator its room.
                leftPadding: 0
                rightPadding: 0
                model: chooser.nameFilters
                currentIndex: chooser.selectedNameFilterIndex
                focusPolicy: Qt.TabFocus
                font.pixelSize: 13
                onActivated: index => chooser.selectedNameFilterIndex = index

                FontMetrics {
                    id: filterMetrics

                    font: filterBox.font
                }

                contentItem: Text {
                    leftPadding: 10
                    rightPadding: filterBox._indicatorWidth + 8
                    text: filterBox.displayText
                    font: filterBox.font
                    color: chooser._color("text", "#F0F6FC")
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                indicator: Text {
                    x: filterBox.width - width - 10
                    y: (filterBox.height - height) / 2
                    width: filterBox._indicatorWidth
                    horizontalAlignment: Text.AlignHCenter
                    text: "▾"
                    font.pixelSize: 12
                    color: chooser._color("textMuted", "#8B949E")
                }

                background: Rectangle {
                    radius: chooser.theme ? chooser.theme.radiusSm : 8
                    color: filterBox.hovered ? chooser._color("surfaceHover", "#30363D") : chooser._color("surface2", "#21262D")
                    border.width: 1
                    border.color: filterBox.visualFocus || filterBox.popup.visible ? chooser._color("strokeFocus", "#58A6FF")
                                                                                : chooser._color("stroke", "#30363D")
                }

                delegate: ItemDelegate {
                    required property var modelData
                    required property int index

                    width: filterBox.width - 8
                    x: 4
                    highlighted: filterBox.highlightedIndex === index
                    contentItem: Text {
                        text: modelData
                        font: filterBox.font
                        color: filterBox.currentIndex === index ? chooser._color("accent", "#3FB950") : chooser._color("text", "#F0F6FC")
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    background: Rectangle {
                        radius: chooser.theme ? chooser.theme.radiusXs : 4
                        color: parent.highlighted ? chooser._color("surfaceHover", "#30363D") : "transparent"
                    }
                }

                popup: Popup {
                    y: filterBox.height + 4
                    width: filterBox.width
                    implicitHeight: Math.min(contentItem.implicitHeight + 8, 240)
                    padding: 4

                    contentItem: ListView {
                        clip: true
                        implicitHeight: contentHeight
                        model: filterBox.popup.visible ? filterBox.delegateModel : null
                        currentIndex: filterBox.highlightedIndex
                    }

                    background: Rectangle {
                        radius: chooser.theme ? chooser.theme.radiusSm : 8
                        color: chooser._color("surface", "#1C2128")
                        border.width: 1
                        border.color: chooser._color("stroke", "#30363D")
                    }
                }
            }
        }

        Text {
            objectName: "errorLine"

            Layout.fillWidth: true
            visible: chooser._error !== ""
            text: chooser._error
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: chooser._color("danger", "#F85149")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Item {
                Layout.fillWidth: true
            }

            SecondaryButton {
                objectName: "cancelButton"

                theme: chooser.theme
                text: qsTr("Cancel")
                onClicked: chooser.reject()
            }

            PrimaryButton {
                objectName: "acceptButton"

                Layout.minimumWidth: 96
                theme: chooser.theme
                text: chooser.acceptLabel
                enabled: nameField.text.trim() !== ""
                onClicked: chooser.commit()
            }
        }
    }

    Dialog {
        id: replaceDialog
        objectName: "replaceDialog"

        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.CloseOnEscape
        padding: 16
        title: qsTr("Replace file?")

        onOpened: {
            LayoutMeasure.measureAgain(replaceDialog)
            replaceButton.forceActiveFocus()
        }
        onClosed: {
            if (chooser.opened)
                nameField.forceActiveFocus()
        }

        background: Rectangle {
            radius: chooser.theme ? chooser.theme.radiusMd : 12
            color: chooser._color("surface", "#1C2128")
            border.width: 1
            border.color: chooser._color("stroke", "#30363D")
        }

        header: Text {
            text: replaceDialog.title
            padding: 16
            bottomPadding: 0
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: chooser._color("text", "#F0F6FC")
        }

        contentItem: ColumnLayout {
            spacing: 16

            Text {
                Layout.preferredWidth: 380
                text: qsTr("\"%1\" already exists. Replace it?").arg(chooser._replaceName)
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: chooser._color("text", "#F0F6FC")
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 10

                SecondaryButton {
                    objectName: "keepButton"

                    theme: chooser.theme
                    text: qsTr("Cancel")
                    onClicked: replaceDialog.close()
                }

                PrimaryButton {
                    id: replaceButton
                    objectName: "replaceButton"

                    theme: chooser.theme
                    text: qsTr("Replace")
                    Keys.onReturnPressed: replaceButton.clicked()
                    Keys.onEnterPressed: replaceButton.clicked()
                    onClicked: {
                        replaceDialog.close()
                        chooser._finish(chooser._replaceCandidate)
                    }
                }
            }
        }
    }
}
