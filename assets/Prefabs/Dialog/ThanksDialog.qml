import "../Shell"

NoticeDialog { title: "致谢" }
