RankBoard {
    objectName: "RankPageNoBtn"
}
